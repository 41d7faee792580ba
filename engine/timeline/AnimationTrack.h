#pragma once

#include "engine/core/Math.h"
#include "engine/timeline/AnimationCurve.h"
#include "engine/timeline/Track.h"
#include "engine/ui/Sprite.h"

#include <array>

namespace engine {
class Object;
}

namespace engine::timeline {

enum class AnimatedProperty { Position, Rotation, Scale, Color, Opacity, Sprite, Active };

// Keys properties of the object bound to the track (a node, or a component on
// it). Position is the node's local position (a UI rectangle's anchored
// position); rotation is in degrees; colour and opacity go to the node's UI
// graphic or skeleton, and opacity to its UI group when it has no graphic;
// the sprite goes to its UI image; active switches the node on and off.
class AnimationTrack : public Track {
public:
    using Track::Track;

    void KeyPosition(double time, Vec3 value, Interpolation i = Interpolation::Linear);
    void KeyRotation(double time, float degrees, Interpolation i = Interpolation::Linear);
    void KeyScale(double time, Vec3 value, Interpolation i = Interpolation::Linear);
    void KeyColor(double time, Color value, Interpolation i = Interpolation::Linear);
    void KeyOpacity(double time, float value, Interpolation i = Interpolation::Linear);
    void KeySprite(double time, ui::SpritePtr sprite);
    void KeyActive(double time, bool active);

    const AnimationCurve& Curve(AnimatedProperty property) const { return curves_[static_cast<int>(property)]; }

    // Sets the keyed properties of the bound object to their values at a time.
    void Apply(Object& binding, double time) const;

    double ContentEnd() const override;

private:
    AnimationCurve& Edit(AnimatedProperty property) { return curves_[static_cast<int>(property)]; }
    std::array<AnimationCurve, 7> curves_;
};

} // namespace engine::timeline
