/*
 * Places a node at a named bone of an animated skeleton, plus an offset. SetBone stores the target
 * and moves the node at once; later moves need further calls to Follow.
 */
#include "engine/skeleton/BoneFollower.h"

#include "engine/core/Node.h"
#include "engine/skeleton/AnimatedSkeleton.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/ui/RectTransform.h"

namespace engine::skeleton {

bool BoneFollower::SetBone(Ref<AnimatedSkeleton> skeleton, std::string boneName) {
    skeleton_ = std::move(skeleton);
    boneName_ = std::move(boneName);
    if (GetBone()) {
        Follow();
        return true;
    }
    // A failed lookup also drops the previous target, so nothing is followed afterwards.
    Clear();
    return false;
}

void BoneFollower::Clear() {
    skeleton_.Reset();
    boneName_.clear();
}

Bone* BoneFollower::GetBone() const {
    auto* skeleton = skeleton_.Get();
    if (!skeleton || !skeleton->GetSkeleton()) return nullptr;
    // By name every time: the skeleton may have been made anew from its data.
    return skeleton->GetSkeleton()->FindBone(boneName_);
}

void BoneFollower::Follow() {
    Bone* bone = GetBone();
    // While the bone is missing the node stays where it is and the target is kept.
    if (!bone) return;
    const Vec2 target = skeleton_->BoneWorldPosition(*bone) + offset_;
    Node& node = GetNode();
    if (auto* rect = node.GetComponent<ui::RectTransform>()) {
        rect->SetWorldPosition(target);
    } else {
        // The bone has no depth, so the node keeps its own z.
        node.SetWorldPosition({target.x, target.y, node.WorldPosition().z});
    }
}

} // namespace engine::skeleton
