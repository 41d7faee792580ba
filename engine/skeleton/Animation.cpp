/*
 * Holds the keys of an animation for bones, attachments and events, and reads bone values and
 * attachment keys at a given time. The Key methods keep each list in time order, and the readers
 * rely on it: Sample does a binary search, At stops at the first later key, and Duration looks
 * only at the last key of a timeline. Bone and attachment keys must be added in strictly
 * increasing time, while events may come in any order.
 */
#include "engine/skeleton/Animation.h"

#include "engine/core/Errors.h"

#include <algorithm>

namespace engine::skeleton {

Vec2 BoneTimeline::Sample(float time) const {
    if (keys.empty()) return {};
    // Times outside the keys hold the nearest end value. These two returns also ensure that the
    // search below finds a key with another one before it.
    if (time <= keys.front().time) return {keys.front().x, keys.front().y};
    if (time >= keys.back().time) return {keys.back().x, keys.back().y};
    // Finds the first key strictly later than `time`, so a time that falls exactly on a key makes
    // that key `a`.
    auto next = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& k) { return t < k.time; });
    const Key& b = *next;
    const Key& a = *(next - 1);
    if (a.curve == CurveType::Stepped || b.time <= a.time) return {a.x, a.y};
    // For keys at times 1 and 3 with x of 10 and 20, time 1.5 gives t = 0.25 and x = 12.5.
    const float t = (time - a.time) / (b.time - a.time);
    return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t)};
}

const AttachmentTimeline::Key* AttachmentTimeline::At(float time) const {
    // Stays null when `time` lies before the first key or there are no keys.
    const Key* found = nullptr;
    for (auto& key : keys) {
        if (key.time > time) break;
        found = &key;
    }
    return found;
}

float Animation::Duration() const {
    // A negative duration_ makes the length follow the latest key or event; 0 counts as a set
    // length.
    if (duration_ >= 0) return duration_;
    float end = 0;
    for (auto& t : bones_) {
        if (!t.keys.empty()) end = std::max(end, t.keys.back().time);
    }
    for (auto& t : attachments_) {
        if (!t.keys.empty()) end = std::max(end, t.keys.back().time);
    }
    for (auto& e : events_) end = std::max(end, e.time);
    return end;
}

void Animation::AddKey(int bone, BoneProperty property, BoneTimeline::Key key) {
    if (bone < 0) throw ArgumentOutOfRangeError("bone");
    // Written as a negation so that NaN, which would break the time order, is rejected too.
    if (!(key.time >= 0)) throw ArgumentOutOfRangeError("time", "Key times must be 0 or more");
    auto it = std::find_if(bones_.begin(), bones_.end(), [&](auto& t) { return t.bone == bone && t.property == property; });
    if (it == bones_.end()) {
        bones_.push_back(BoneTimeline{bone, property, {}});
        it = bones_.end() - 1;
    }
    // A timeline just made above has no keys and passes, so a throw here never leaves an empty
    // timeline behind.
    if (!it->keys.empty() && key.time <= it->keys.back().time)
        throw ArgumentOutOfRangeError("time", "Keys of a timeline must come in increasing time order");
    it->keys.push_back(key);
}

void Animation::KeyTranslate(int bone, float time, float x, float y, CurveType curve) {
    AddKey(bone, BoneProperty::Translate, {time, x, y, curve});
}
void Animation::KeyRotate(int bone, float time, float degrees, CurveType curve) {
    // A rotation uses only x, so y is stored as 0.
    AddKey(bone, BoneProperty::Rotate, {time, degrees, 0, curve});
}
void Animation::KeyScale(int bone, float time, float x, float y, CurveType curve) { AddKey(bone, BoneProperty::Scale, {time, x, y, curve}); }

void Animation::KeyAttachment(int slot, float time, std::string attachment) {
    if (slot < 0) throw ArgumentOutOfRangeError("slot");
    if (!(time >= 0)) throw ArgumentOutOfRangeError("time", "Key times must be 0 or more");
    auto it = std::find_if(attachments_.begin(), attachments_.end(), [&](auto& t) { return t.slot == slot; });
    if (it == attachments_.end()) {
        attachments_.push_back(AttachmentTimeline{slot, {}});
        it = attachments_.end() - 1;
    }
    if (!it->keys.empty() && time <= it->keys.back().time)
        throw ArgumentOutOfRangeError("time", "Keys of a timeline must come in increasing time order");
    it->keys.push_back({time, std::move(attachment)});
}

void Animation::KeyEvent(float time, int event) {
    if (event < 0) throw ArgumentOutOfRangeError("event");
    if (!(time >= 0)) throw ArgumentOutOfRangeError("time", "Key times must be 0 or more");
    // The upper bound places an event after those with the same time, so simultaneous events keep
    // the order in which they were added.
    auto it = std::upper_bound(events_.begin(), events_.end(), time, [](float t, const EventKey& k) { return t < k.time; });
    events_.insert(it, EventKey{time, event});
}

} // namespace engine::skeleton
