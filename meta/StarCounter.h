#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/Sprite.h"

#include <array>
#include <memory>

namespace app {
class ILevelState;
}
namespace engine::ui {
class Image;
class Label;
class UIGroup;
} // namespace engine::ui

namespace meta {

class ICollectAnimator;
class ICollection;

// The three star slots at the top of the screen, shown while a level plays.
// Slots fill in the order stars are collected, not by star number.
class StarCounter : public engine::Component {
public:
    engine::Ref<engine::ui::UIGroup> m_group;
    std::array<engine::Ref<engine::ui::Image>, 3> m_stars;
    engine::ui::SpritePtr m_emptyStar;
    engine::ui::SpritePtr m_fullStar;
    // Optional: the slots as text, "{n}/3", for players who read the screen.
    engine::Ref<engine::ui::Label> m_countLabel;

    void Inject(const engine::Container& container) override;
    int CurrentStarCount() const { return currentStarCount; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnLevelStarted();
    void OnObtained();
    void OnLevelEnded();
    void ShowCount();

    std::shared_ptr<app::ILevelState> levelState;
    engine::Ref<ICollection> collection;
    engine::Ref<ICollectAnimator> animator;
    int currentStarCount = 0;
    engine::SubscriptionBag subscriptions;
};

} // namespace meta
