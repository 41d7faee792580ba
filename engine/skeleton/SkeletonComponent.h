#pragma once

#include "engine/core/Component.h"
#include "engine/skeleton/AnimatedSkeleton.h"

namespace engine::skeleton {

// A skeleton placed in the scene. Skeleton space is in the art's pixels: the
// node's local space holds it at the data's PixelsPerUnit pixels to a world
// unit (100 unless the data says otherwise), so drawing, bone positions
// (camera frames, followers) and bone inertia all see world units. It updates
// its animation every frame (in Update) by the frame's game time.
class SkeletonComponent : public Component, public AnimatedSkeleton {
public:
    Vec2 SkeletonToWorld(Vec2 point) const override;
    float WorldUnitsPerSkeletonUnit() const override;

protected:
    void Update() override;
};

} // namespace engine::skeleton
