/*
 * Defines a clip that holds a target skeleton, a bone name and framing values, with a nested
 * behaviour that answers position, size and rotation queries from its own copies of them.
 */
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "playback/DynamicFrameClip.h"
#include "playback/FramePlayableBehaviour.h"

#include <string>

namespace engine::skeleton {
class AnimatedSkeleton;
}

namespace story {

// Frames a bone of a character and follows it as it moves.
class DynamicBoneFrameClip : public DynamicFrameClip {
public:
    using DynamicFrameClip::DynamicFrameClip;
    // Must refer to a live skeleton when the behaviour is created; if it goes away later, the
    // behaviour remains and reports the offset alone.
    engine::Ref<engine::skeleton::AnimatedSkeleton> m_skeleton;
    std::string m_bone = "root";
    // Added to the bone's world position, so it follows scene axes and does not turn with the
    // bone.
    engine::Vec2 m_offset{};
    float m_size = 15;
    float m_rotation = 0;

    // Only Position changes as the character moves; the other two return what the constructor was
    // given.
    class FrameFollowBoneBehaviour : public FramePlayableBehaviour {
    public:
        FrameFollowBoneBehaviour(engine::Ref<engine::skeleton::AnimatedSkeleton> skeleton, std::string bone, engine::Vec2 offset, float size,
                                 float rotation, story::RemoveCondition condition)
            : FramePlayableBehaviour(condition), transform(std::move(skeleton)), bone(std::move(bone)), offset(offset), size(size),
              rotation(rotation) {}

        // The bone's place in the scene now, plus the offset.
        engine::Vec2 Position() const override;
        float Size() const override { return size; }
        float Rotation() const override { return rotation; }

    private:
        // Resolved again on each Position call, because the skeleton may disappear while the frame
        // is in use.
        engine::Ref<engine::skeleton::AnimatedSkeleton> transform;
        std::string bone;
        engine::Vec2 offset;
        float size;
        float rotation;
    };

    // Nothing when the skeleton is gone.
    std::unique_ptr<engine::timeline::ClipBehaviour> CreateBehaviour(engine::timeline::TimelinePlayer& player,
                                                                     engine::Object* binding) const override;
};

} // namespace story
