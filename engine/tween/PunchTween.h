#pragma once

#include "engine/core/Math.h"
#include "engine/tween/TweenCore.h"

#include <functional>
#include <vector>

namespace engine::tween {

// Shakes a vector value around where it was and brings it back: it swings out
// by `punch`, then back and forth with a swing that shrinks to nothing. There
// are vibrato swings per second (two at least); `elasticity` (0..1) is how far
// each swing goes to the opposite side, compared with the forward swings.
class PunchTween final : public TweenCore {
public:
    PunchTween(std::function<Vec3()> getter, std::function<void(Vec3)> setter, Vec3 punch, double duration, int vibrato, float elasticity);

    // The offsets from the start value that the swings reach, in order; the last is zero.
    const std::vector<Vec3>& Swings() const { return swings_; }

protected:
    void Startup() override;
    void Apply(float eased, int loop) override;

private:
    std::function<Vec3()> getter_;
    std::function<void(Vec3)> setter_;
    std::vector<Vec3> swings_;
    Vec3 origin_{};
};

} // namespace engine::tween
