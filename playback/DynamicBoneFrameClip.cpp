/*
 * Supplies a frame whose position is worked out from a bone at each query, while size and rotation
 * stay as given at creation.
 */
#include "playback/DynamicBoneFrameClip.h"

#include "engine/skeleton/AnimatedSkeleton.h"
#include "engine/skeleton/Skeleton.h"

namespace story {

engine::Vec2 DynamicBoneFrameClip::FrameFollowBoneBehaviour::Position() const {
    auto* skeleton = transform.Get();
    // A missing skeleton component, skeleton or bone name all end in null here.
    const auto* b = skeleton && skeleton->GetSkeleton() ? skeleton->GetSkeleton()->FindBone(bone) : nullptr;
    // A skeleton that went away leaves the frame on its offset alone.
    return b ? skeleton->BoneWorldPosition(*b) + offset : offset;
}

std::unique_ptr<engine::timeline::ClipBehaviour> DynamicBoneFrameClip::CreateBehaviour(engine::timeline::TimelinePlayer&, engine::Object*) const {
    if (!m_skeleton.Get()) return nullptr;
    // The values are copied, so later changes to the clip do not reach this behaviour.
    return std::make_unique<FrameFollowBoneBehaviour>(m_skeleton, m_bone, m_offset, m_size, m_rotation, m_removeCondition);
}

} // namespace story
