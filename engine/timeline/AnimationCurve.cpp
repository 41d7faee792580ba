/*
 * Keeps keys sorted by time and finds a value between them by binary search, shaping the fraction
 * by the earlier key's interpolation before blending.
 */
#include "engine/timeline/AnimationCurve.h"

#include "engine/core/Errors.h"

#include <algorithm>

namespace engine::timeline {

namespace {

KeyValue Blend(const KeyValue& a, const KeyValue& b, float t) {
    if (auto* fa = std::get_if<float>(&a)) return Lerp(*fa, std::get<float>(b), t);
    if (auto* va = std::get_if<Vec3>(&a)) return Lerp(*va, std::get<Vec3>(b), t);
    if (auto* ca = std::get_if<Color>(&a)) return Lerp(*ca, std::get<Color>(b), t);
    return a;
}

} // namespace

void AnimationCurve::AddKey(double time, KeyValue value, Interpolation interpolation) {
    // Comparing with the first key is enough, since every later key passed this same check; Blend
    // relies on it when it reads b as a's type.
    if (!keys_.empty() && keys_.front().value.index() != value.index())
        throw std::invalid_argument("A curve's keys must all hold the same kind of value");
    auto it = std::lower_bound(keys_.begin(), keys_.end(), time, [](const Key& k, double t) { return k.time < t; });
    if (it != keys_.end() && it->time == time) {
        *it = Key{time, std::move(value), interpolation};
        return;
    }
    keys_.insert(it, Key{time, std::move(value), interpolation});
}

KeyValue AnimationCurve::Evaluate(double time) const {
    if (keys_.empty()) throw InvalidOperationError("Evaluate called on a curve without keys");
    if (time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    // Past the two early returns the time lies between the first and last keys, so next has a
    // predecessor and the times differ, which keeps the division below from dividing by zero.
    auto next = std::upper_bound(keys_.begin(), keys_.end(), time, [](double t, const Key& k) { return t < k.time; });
    const Key& b = *next;
    const Key& a = *(next - 1);
    float t = static_cast<float>((time - a.time) / (b.time - a.time));
    switch (a.interpolation) {
    case Interpolation::Step: return a.value;
    case Interpolation::Linear: break;
    // A quarter of the way, 0.25 becomes 0.0625 * 2.5 = 0.15625.
    case Interpolation::Smooth: t = t * t * (3 - 2 * t); break;
    }
    return Blend(a.value, b.value, t);
}

} // namespace engine::timeline
