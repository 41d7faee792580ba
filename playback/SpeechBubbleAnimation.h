#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/Sprite.h"

#include <string>
#include <vector>

namespace engine {
class Node;
}
namespace engine::skeleton {
class SkeletonComponent;
class SkeletonGraphic;
} // namespace engine::skeleton
namespace engine::ui {
class Image;
}

namespace story {

class BoneFollower;

// A speech bubble that opens above a character's bone, stays a while and closes.
class SpeechBubbleAnimation : public engine::Component {
public:
    static constexpr const char* OPEN = "Open";
    static constexpr const char* IDLE = "Idle";
    static constexpr const char* CLOSE = "Close";

    // Scene data.
    engine::Ref<engine::skeleton::SkeletonGraphic> m_bubble;
    engine::Ref<engine::ui::Image> m_icon;
    engine::Ref<BoneFollower> m_boneFollower;
    std::vector<engine::Ref<engine::Node>> m_bubbleObjects;
    engine::Ref<engine::skeleton::SkeletonComponent> m_thinker;
    engine::ui::SpritePtr m_bubbleIcon;
    float m_duration = 2.0f;
    std::string m_boneName = "bone_Head_Main";

    // Raised for every bubble that opens: its picture's name and the thinker's object name.
    static engine::Event<const std::string&, const std::string&>& Shown();

    void ShowBubble();
    void ShowBubble(engine::ui::SpritePtr icon);
    void ShowBubble(engine::skeleton::SkeletonComponent* thinker, engine::ui::SpritePtr message, float duration,
                    std::string markerBoneName);

private:
    engine::Routine Play(engine::Ref<engine::skeleton::SkeletonComponent> thinker, engine::ui::SpritePtr icon, float duration,
                         std::string bone);
    engine::RoutineHandle routine;
};

} // namespace story
