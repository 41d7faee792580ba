#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/Sprite.h"

#include <memory>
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

// Every speech bubble that opens in one game's levels, for those who follow the
// story without seeing it (the text front-end): the picture's name and the
// thinker's object name.
class SpeechBubbles {
public:
    engine::Event<const std::string&, const std::string&> Shown;
};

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

    void Inject(const engine::Container& container) override;

    void ShowBubble();
    void ShowBubble(engine::ui::SpritePtr icon);
    void ShowBubble(engine::skeleton::SkeletonComponent* thinker, engine::ui::SpritePtr message, float duration,
                    std::string markerBoneName);

private:
    engine::Routine Play(engine::Ref<engine::skeleton::SkeletonComponent> thinker, engine::ui::SpritePtr icon, float duration,
                         std::string bone);
    engine::RoutineHandle routine;
    std::shared_ptr<SpeechBubbles> bubbles;
};

} // namespace story
