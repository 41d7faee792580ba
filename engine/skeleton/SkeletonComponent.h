#pragma once

#include "engine/core/Component.h"
#include "engine/skeleton/AnimatedSkeleton.h"

namespace engine::skeleton {

// A skeleton placed in the scene: skeleton space is the node's local space.
// It updates its animation every frame (in Update) by the frame's game time.
class SkeletonComponent : public Component, public AnimatedSkeleton {
public:
    Vec2 SkeletonToWorld(Vec2 point) const override;

protected:
    void Update() override;
};

} // namespace engine::skeleton
