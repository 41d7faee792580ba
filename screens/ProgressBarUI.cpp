/*
 * Follows a level through the events of the level state: the start resets the icons and fades the
 * bar in, a finished choice colours an icon, a revive takes marks back, and the end fades the bar
 * out. The handlers share currentPageIndex, which is both the number of marks made and the index
 * of the icon to mark next. Apart from these events, LateUpdate keeps the outline and the two
 * level numbers fitted around the content.
 */
#include "screens/ProgressBarUI.h"

#include "progress/ILevelState.h"
#include "engine/core/Node.h"
#include "engine/di/Container.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIGroup.h"

#include <string>

namespace screens {

using engine::tween::Tweens;

void ProgressBarUI::Inject(const engine::Container& container) { levelState = container.Resolve<app::ILevelState>(); }

void ProgressBarUI::Awake() {
    if (auto* body = m_body.Get()) body->SetAlpha(0);
    // Without a level state no handler is ever subscribed, so the handlers use levelState
    // unchecked and the bar stays transparent.
    if (!levelState) return;
    subscriptions += levelState->LevelStarted().Subscribe([this] { OnLevelStarted(); });
    subscriptions += levelState->LevelEnded().Subscribe([this] { OnLevelEnded(); });
    subscriptions += levelState->ChoiceFinished().Subscribe([this] { OnChoiceFinished(); });
    subscriptions += levelState->ReviveUsed().Subscribe([this] { OnReviveUsed(); });
}

void ProgressBarUI::LateUpdate() {
    auto* content = m_content.Get();
    if (!content) return;
    const engine::ui::Rect rect = content->GetRect();
    // Compares with the rectangle last fitted, so the frame is laid out again only after the
    // content has moved or changed size.
    if (rect == lastContentRect) return;
    FitFrame();
    lastContentRect = rect;
}

// Needs a live m_content, which LateUpdate has checked before calling.
void ProgressBarUI::FitFrame() {
    auto* content = m_content.Get();
    const engine::Vec2 lowerLeft = content->OffsetMin();
    const engine::Vec2 upperRight = content->OffsetMax();
    if (auto* outline = m_outline.Get()) {
        outline->SetOffsetMin(lowerLeft - engine::Vec2{OUTLINE_MARGIN, 0});
        outline->SetOffsetMax(upperRight + engine::Vec2{OUTLINE_MARGIN, 0});
    }
    if (auto* label = m_levelNumber.Get()) label->GetRectTransform().SetAnchoredPosition(lowerLeft - engine::Vec2{LABEL_MARGIN, 0});
    if (auto* label = m_nextLevelNumber.Get()) {
        label->GetRectTransform().SetAnchoredPosition(upperRight + engine::Vec2{LABEL_MARGIN, 0});
    }
}

engine::ui::Image* ProgressBarUI::Icon(int index) const {
    // Marks beyond the icons the scene provides are counted but not shown.
    if (index < 0 || index >= static_cast<int>(m_pageIcons.size())) return nullptr;
    return m_pageIcons[static_cast<std::size_t>(index)].Get();
}

void ProgressBarUI::ClearIcon(engine::ui::Image& icon) const {
    // A mark still animating would paint over the clear colour.
    Tweens::Kill(static_cast<const engine::ui::Graphic*>(&icon));
    icon.SetColor(m_clearStyle.m_progressColor);
}

void ProgressBarUI::OnLevelStarted() {
    const int pageCount = levelState->ChoiceCount();
    const int levelIndex = levelState->CurrentLevelIndex();
    // With five icons and three choices, icons 0 to 2 and separators 0 and 1 are active: a
    // separator stands between two icons, so there is one fewer.
    for (std::size_t i = 0; i < m_pageIcons.size(); ++i) {
        auto* icon = m_pageIcons[i].Get();
        if (!icon) continue;
        icon->GetNode().SetActive(static_cast<int>(i) < pageCount);
        ClearIcon(*icon);
    }
    for (std::size_t j = 0; j < m_separators.size(); ++j) {
        if (auto* separator = m_separators[j].Get()) separator->GetNode().SetActive(static_cast<int>(j) < pageCount - 1);
    }
    currentPageIndex = 0;
    // The index counts from 0 and the labels from 1: index 4 shows 5 and, for the next level, 6.
    if (auto* label = m_levelNumber.Get()) label->SetText(std::to_string(levelIndex + 1));
    if (auto* label = m_nextLevelNumber.Get()) label->SetText(std::to_string(levelIndex + 2));
    if (auto* body = m_body.Get()) Tweens::Fade(*body, 1, FADE_SECONDS);
}

void ProgressBarUI::OnLevelEnded() {
    if (auto* body = m_body.Get()) Tweens::Fade(*body, 0, FADE_SECONDS);
}

void ProgressBarUI::OnChoiceFinished() {
    const engine::Color color = m_config.GetStyle(levelState->CurrentChoiceOption()).m_progressColor;
    if (auto* icon = Icon(currentPageIndex)) {
        // Starts from the final colour at zero opacity, so the mark fades in without passing
        // through blends with the clear colour.
        icon->SetColor({color.r, color.g, color.b, 0});
        Tweens::Tint(*icon, color, MARK_SECONDS);
    }
    // Advances even when there was no icon to colour, so the count keeps matching the choices
    // made.
    ++currentPageIndex;
}

void ProgressBarUI::OnReviveUsed() {
    // With three marks made and the choice index back at 1, icons 2 and 1 are cleared and the
    // count stops at 1, so the next finished choice marks icon 1 again.
    while (levelState->CurrentChoiceIndex() < currentPageIndex) {
        --currentPageIndex;
        if (auto* icon = Icon(currentPageIndex)) ClearIcon(*icon);
    }
}

} // namespace screens
