/*
 * Small helpers for bone geometry: turning a vector by a bone's rotation, shifting a bone and
 * finding its world position.
 */
#include "motion/BoneExtensions.h"

#include "engine/core/Node.h"
#include "engine/skeleton/AnimatedSkeleton.h"
#include "engine/skeleton/Bone.h"

#include <cmath>
#include <numbers>

namespace motion {

engine::Vec2 BoneExtensions::ProjectAgainstBone(const engine::skeleton::Bone& bone, engine::Vec2 vector, const engine::Node* transform,
                                                float addedRotation) {
    // The angles are summed in degrees, and a null transform adds nothing. A total of 90 turns (1,
    // 0) into (0, 1).
    const float degrees = bone.AppliedRotation() + (transform ? transform->WorldRotation() : 0.0f) + addedRotation;
    const float theta = degrees * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(theta), s = std::sin(theta);
    return {vector.x * c - vector.y * s, vector.x * s + vector.y * c};
}

void BoneExtensions::AddOffset(engine::skeleton::Bone& bone, engine::Vec2 offset) {
    // Adds to the current position, so repeated calls pile up unless the bone is reset between
    // them.
    bone.x += offset.x;
    bone.y += offset.y;
}

engine::Vec2 BoneExtensions::WorldPosition(const engine::skeleton::Bone& bone, const engine::skeleton::AnimatedSkeleton* skeleton) {
    return skeleton ? skeleton->BoneWorldPosition(bone) : bone.WorldPosition();
}

} // namespace motion
