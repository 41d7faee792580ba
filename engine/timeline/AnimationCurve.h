#pragma once

#include "engine/core/Math.h"
#include "engine/ui/Sprite.h"

#include <variant>
#include <vector>

namespace engine::timeline {

// How a key's value moves towards the next key.
enum class Interpolation {
    Step,   // holds the value until the next key
    Linear, // straight line
    Smooth  // eases in and out (smoothstep)
};

using KeyValue = std::variant<float, Vec3, Color, ui::SpritePtr, bool>;

// Keys of one property over time. Before the first key the curve holds the
// first value, after the last key the last value. Sprites and flags never
// blend: they switch at their keys.
class AnimationCurve {
public:
    struct Key {
        double time;
        KeyValue value;
        Interpolation interpolation;
    };

    // Keys stay sorted by time; a key at the time of an existing one replaces it.
    void AddKey(double time, KeyValue value, Interpolation interpolation);
    const std::vector<Key>& Keys() const { return keys_; }
    bool Empty() const { return keys_.empty(); }
    double EndTime() const { return keys_.empty() ? 0.0 : keys_.back().time; }

    // The value at a time; the curve must hold at least one key.
    KeyValue Evaluate(double time) const;

private:
    std::vector<Key> keys_;
};

} // namespace engine::timeline
