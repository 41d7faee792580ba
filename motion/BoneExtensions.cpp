#include "motion/BoneExtensions.h"

#include "engine/core/Node.h"
#include "engine/skeleton/Bone.h"

#include <cmath>
#include <numbers>

namespace motion {

engine::Vec2 BoneExtensions::ProjectAgainstBone(const engine::skeleton::Bone& bone, engine::Vec2 vector, const engine::Node* transform,
                                                float addedRotation) {
    const float degrees = bone.AppliedRotation() + (transform ? transform->WorldRotation() : 0.0f) + addedRotation;
    const float theta = degrees * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(theta), s = std::sin(theta);
    return {vector.x * c - vector.y * s, vector.x * s + vector.y * c};
}

void BoneExtensions::AddOffset(engine::skeleton::Bone& bone, engine::Vec2 offset) {
    bone.x += offset.x;
    bone.y += offset.y;
}

engine::Vec2 BoneExtensions::WorldPosition(const engine::skeleton::Bone& bone, const engine::Node* transform) {
    const engine::Vec2 local = bone.WorldPosition();
    if (!transform) return local;
    const engine::Vec3 origin = transform->WorldPosition();
    const engine::Vec3 scale = transform->WorldScale();
    const float theta = transform->WorldRotation() * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(theta), s = std::sin(theta);
    const engine::Vec2 scaled{local.x * scale.x, local.y * scale.y};
    return {scaled.x * c - scaled.y * s + origin.x, scaled.x * s + scaled.y * c + origin.y};
}

} // namespace motion
