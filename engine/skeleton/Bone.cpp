/*
 * Computes a bone's transform in skeleton space from its local pose and its parent's transform.
 * The results are cached, so the getters and conversions show the pose of the last
 * UpdateWorldTransform, and a parent must be updated before its children.
 */
#include "engine/skeleton/Bone.h"

#include "engine/skeleton/BoneData.h"
#include "engine/skeleton/Skeleton.h"

#include <cmath>
#include <numbers>

namespace engine::skeleton {

namespace {
constexpr float DEG = std::numbers::pi_v<float> / 180.0f;
}

Bone::Bone(const BoneData& data, Skeleton& skeleton, Bone* parent) : data_(&data), skeleton_(&skeleton), parent_(parent) {
    // The parent keeps a plain pointer, so bones must stay at a fixed address.
    if (parent_) parent_->children_.push_back(this);
    SetToSetupPose();
}

void Bone::SetToSetupPose() {
    x = data_->x;
    y = data_->y;
    rotation = data_->rotation;
    scaleX = data_->scaleX;
    scaleY = data_->scaleY;
}

void Bone::UpdateWorldTransform() {
    appliedRotation_ = rotation;
    const float r = rotation * DEG;
    const float cs = std::cos(r), sn = std::sin(r);
    const float la = cs * scaleX, lb = -sn * scaleY, lc = sn * scaleX, ld = cs * scaleY;
    if (!parent_) {
        // A root takes the skeleton's scale and position, which reach its children through their
        // parents.
        const float sx = skeleton_->scaleX, sy = skeleton_->scaleY;
        a_ = la * sx;
        b_ = lb * sx;
        c_ = lc * sy;
        d_ = ld * sy;
        worldX_ = x * sx + skeleton_->x;
        worldY_ = y * sy + skeleton_->y;
        return;
    }
    const Bone& p = *parent_;
    worldX_ = p.a_ * x + p.b_ * y + p.worldX_;
    worldY_ = p.c_ * x + p.d_ * y + p.worldY_;
    a_ = p.a_ * la + p.b_ * lc;
    b_ = p.a_ * lb + p.b_ * ld;
    c_ = p.c_ * la + p.d_ * lc;
    d_ = p.c_ * lb + p.d_ * ld;
}

float Bone::WorldRotation() const { return std::atan2(c_, a_) / DEG; }
// A length, so mirroring by a negative scale does not show here.
float Bone::WorldScaleX() const { return std::sqrt(a_ * a_ + c_ * c_); }
float Bone::WorldScaleY() const { return std::sqrt(b_ * b_ + d_ * d_); }

Vec2 Bone::WorldToLocal(Vec2 world) const {
    const float det = a_ * d_ - b_ * c_;
    // A scale of 0 flattens the bone and leaves no inverse, so the result is the zero vector.
    if (det == 0) return {};
    const float dx = world.x - worldX_, dy = world.y - worldY_;
    return {(dx * d_ - dy * b_) / det, (dy * a_ - dx * c_) / det};
}

} // namespace engine::skeleton
