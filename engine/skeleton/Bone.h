#pragma once

#include "engine/core/Math.h"

#include <vector>

namespace engine::skeleton {

class Skeleton;
struct BoneData;

// A bone of a skeleton: the local pose the animations set (position,
// rotation in degrees, scale) and the world transform computed from it.
// "World" here is the skeleton's own space; the component that shows the
// skeleton maps it into the scene.
class Bone {
public:
    Bone(const BoneData& data, Skeleton& skeleton, Bone* parent);

    const BoneData& Data() const { return *data_; }
    Bone* Parent() const { return parent_; }
    const std::vector<Bone*>& Children() const { return children_; }

    float x = 0, y = 0;
    float rotation = 0;
    float scaleX = 1, scaleY = 1;

    void SetToSetupPose();
    // Recomputes this bone's world transform from its parent's and its local pose.
    void UpdateWorldTransform();

    // The local rotation the last world transform was computed with.
    float AppliedRotation() const { return appliedRotation_; }
    float WorldX() const { return worldX_; }
    float WorldY() const { return worldY_; }
    Vec2 WorldPosition() const { return {worldX_, worldY_}; }
    float WorldRotation() const;
    float WorldScaleX() const;
    float WorldScaleY() const;
    // The world matrix: (A B; C D) maps bone space to skeleton space.
    float A() const { return a_; }
    float B() const { return b_; }
    float C() const { return c_; }
    float D() const { return d_; }

    Vec2 LocalToWorld(Vec2 local) const { return {a_ * local.x + b_ * local.y + worldX_, c_ * local.x + d_ * local.y + worldY_}; }
    Vec2 WorldToLocal(Vec2 world) const;

private:
    const BoneData* data_;
    Skeleton* skeleton_;
    Bone* parent_;
    std::vector<Bone*> children_;
    float appliedRotation_ = 0;
    float a_ = 1, b_ = 0, c_ = 0, d_ = 1, worldX_ = 0, worldY_ = 0;
};

} // namespace engine::skeleton
