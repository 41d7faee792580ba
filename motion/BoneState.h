#pragma once

#include "engine/core/Math.h"
#include "motion/BoneConstants.h"

namespace engine::skeleton {
class Bone;
}

namespace motion {

// The simulation of one bone between updates.
struct BoneState {
    engine::skeleton::Bone* Bone = nullptr;
    BoneConstants Constants{""};
    engine::Vec2 WorldPosition{};
    engine::Vec2 Position{};
    engine::Vec2 Velocity{};
    float Rotation = 0;
    float AngularVelocity = 0;
};

} // namespace motion
