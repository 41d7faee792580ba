#pragma once

#include "engine/core/Math.h"

namespace engine {
class Node;
}
namespace engine::skeleton {
class AnimatedSkeleton;
class Bone;
}

namespace motion {

class BoneExtensions {
public:
    // Turns `vector` counter-clockwise by the bone's applied rotation, the
    // transform's roll and `addedRotation` (degrees): a world vector seen from the bone.
    static engine::Vec2 ProjectAgainstBone(const engine::skeleton::Bone& bone, engine::Vec2 vector, const engine::Node* transform,
                                           float addedRotation);
    static void AddOffset(engine::skeleton::Bone& bone, engine::Vec2 offset);
    // The bone's position in the world, in world units: through the
    // skeleton's own placement (its node and its pixels per unit); without
    // a skeleton, the bone's skeleton-space position.
    static engine::Vec2 WorldPosition(const engine::skeleton::Bone& bone, const engine::skeleton::AnimatedSkeleton* skeleton);
};

} // namespace motion
