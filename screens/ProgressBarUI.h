#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/Rect.h"
#include "story/OutcomeConfig.h"

#include <memory>
#include <vector>

namespace app {
class ILevelState;
}
namespace engine::ui {
class Image;
class Label;
class RectTransform;
class UIGroup;
} // namespace engine::ui

namespace screens {

// The in-level bar with one icon per choice of the level, each coloured by the
// outcome of its choice once it is made, between the level's number and the
// next one. It follows the level state's events and has no operations.
class ProgressBarUI : public engine::Component {
public:
    static constexpr float FADE_SECONDS = 0.25f;
    static constexpr float MARK_SECONDS = 0.25f;
    // How far the frame reaches beyond the icons, and the labels beyond that.
    static constexpr float OUTLINE_MARGIN = 8.0f;
    static constexpr float LABEL_MARGIN = 22.0f;

    story::OutcomeConfig m_config;
    // The look of a choice not yet made.
    story::OutcomeConfig::Style m_clearStyle;
    engine::Ref<engine::ui::UIGroup> m_body;
    engine::Ref<engine::ui::RectTransform> m_content;
    engine::Ref<engine::ui::RectTransform> m_outline;
    engine::Ref<engine::ui::Label> m_levelNumber;
    engine::Ref<engine::ui::Label> m_nextLevelNumber;
    // At least as many icons as a level has choices, and one separator fewer.
    std::vector<engine::Ref<engine::ui::Image>> m_pageIcons;
    std::vector<engine::Ref<engine::ui::Image>> m_separators;

    void Inject(const engine::Container& container) override;

    int CurrentPageIndex() const { return currentPageIndex; }

protected:
    void Awake() override;
    // After the frame's layout, which may have resized the icons' rectangle.
    void LateUpdate() override;
    void OnDestroy() override { subscriptions.Clear(); }

private:
    void OnLevelStarted();
    void OnLevelEnded();
    void OnChoiceFinished();
    void OnReviveUsed();
    void FitFrame();
    engine::ui::Image* Icon(int index) const;
    void ClearIcon(engine::ui::Image& icon) const;

    std::shared_ptr<app::ILevelState> levelState;
    int currentPageIndex = 0;
    engine::ui::Rect lastContentRect;
    engine::SubscriptionBag subscriptions;
};

} // namespace screens
