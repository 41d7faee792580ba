/*
 * Maps the buttons of a scrolling list to the levels of one story, and turns a click into
 * unloading the present level and loading the chosen one. UpdateView redraws the buttons and
 * remembers the story shown, from which the story switch and the star reset start. Inject must run
 * before the other methods, since they use the services without checks. Choosing a level and going
 * back are ignored while the loader is busy.
 */
#include "screens/menus/LevelSelectController.h"

#include "progress/IStoreUserProgress.h"
#include "engine/core/Node.h"
#include "engine/di/Container.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "screens/menus/LevelButton.h"
#include "meta/ICollection.h"
#include "monetisation/RegionalEdition.h"
#include "screens/ContentSwitcher.h"
#include "screens/ScreenManager.h"
#include "screens/ScreenReference.h"
#include "story/ILevelLoader.h"
#include "story/ILibrary.h"

#include <algorithm>

namespace menus::LevelSelect {

namespace {
// A button's place in this list decides its level, so the order must match the level order.
std::vector<LevelButton*> ButtonsUnder(engine::Node* list) {
    if (!list) return {};
    return list->GetComponentsInChildren<LevelButton>(true);
}
} // namespace

void LevelSelectController::Inject(const engine::Container& container) {
    screenManager = container.Resolve<screens::ScreenManager>();
    levelManager = container.Resolve<story::ILevelLoader>();
    userProgress = container.ResolveRef<app::IStoreUserProgress>();
    library = container.Resolve<story::ILibrary>();
    collection = container.ResolveRef<meta::ICollection>();
    regional = monetisation::RegionalEdition::From(container);
}

void LevelSelectController::Start() {
    for (auto* button : ButtonsUnder(m_listParent.Get())) {
        // The subscriptions cover the buttons present at this point; one added later would not be
        // heard.
        buttonClicks += button->Clicked.Subscribe([this](const LevelData& data) { OnLevelSelected(data); });
    }
    if (auto* panel = GMPanel.Get()) panel->SetActive(regional->adsName.isTest);
}

void LevelSelectController::UpdateView() { UpdateView(levelManager->CurrentLevelID()); }

void LevelSelectController::UpdateView(story::LevelID selected) {
    const story::Story story = selected.Story();
    const int start = library->LevelRange(story).Start;
    const auto buttons = ButtonsUnder(m_listParent.Get());
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        // With a range starting at 10, the third button (i = 2) stands for index 12. Where the
        // library rejects the id, the checks below stop at valid, so neither the progress nor the
        // library's entry is asked for it.
        const int index = start + static_cast<int>(i);
        const story::LevelID level(story, index);
        const bool valid = library->IsValid(level);
        const bool current = valid && selected.Index() == index;
        const bool unlocked = valid && userProgress->IsUnlocked(level);
        const bool customization = valid && (*library)[level].IsCustomizationLevel();
        const bool starsShown = collection->CollectablesAvailable();
        const LevelButtonStyle& style = current    ? m_config.ActiveButtonStyle()
                                        : unlocked ? m_config.RegularButtonStyle()
                                        : valid    ? m_config.LockedButtonStyle()
                                                   : m_config.ComingSoonStyle();
        LevelData model = starsShown ? LevelData(level, unlocked, customization, collection->GetCollectablesOnLevel(level))
                                     : LevelData(level, unlocked, customization);
        buttons[i]->Inflate(model, style);
    }
    currentStory = story;
    // A story outside the two variants leaves the switcher as it is.
    if (auto* switcher = m_storySwitcher.Get()) {
        if (story == story::Story::ManiacEarlySpaceLate) switcher->SetAlternative();
        else if (story == story::Story::ManiacLateSpaceEarly) switcher->SetDefault();
    }
}

void LevelSelectController::OnLevelSelected(const LevelData& data) {
    if (levelManager->IsBusy()) return;
    const story::LevelID level = data.Level();
    if (!library->IsValid(level)) {
        if (m_comingSoonScreen) m_comingSoonScreen->Push(*screenManager);
        return;
    }
    // Unloading and loading may finish when this controller is gone, so the callbacks hold a Ref
    // and check it.
    engine::Ref<LevelSelectController> self(this);
    auto load = [self, level] {
        auto* c = self.Get();
        if (!c) return;
        auto loader = c->levelManager;
        // The loader and the screen manager are held by shared pointers, so the pop happens even
        // without the controller. The Ref is asked again after Pop, which may have removed this
        // screen.
        loader->LoadLevel(level, [self, loader, screens = c->screenManager] {
            screens->Pop();
            if (auto* again = self.Get()) again->currentStory = loader->CurrentLevelID().Story();
        });
        // Marks the chosen button as current without waiting for the load's callback.
        c->UpdateView(level);
    };
    // Nothing to unload when no level is in (a level that failed to come in, or one unloaded elsewhere).
    if (levelManager->IsLevelLoaded()) {
        levelManager->UnloadLevel(load);
    } else {
        load();
    }
}

void LevelSelectController::OnBackClicked() {
    if (!levelManager->IsBusy()) screenManager->Pop();
}

void LevelSelectController::OnSwitchStoryClicked() {
    if (!currentStory) return;
    if (*currentStory == story::Story::ManiacEarlySpaceLate) currentStory = story::Story::ManiacLateSpaceEarly;
    else if (*currentStory == story::Story::ManiacLateSpaceEarly) currentStory = story::Story::ManiacEarlySpaceLate;
    const story::LevelID current = levelManager->CurrentLevelID();
    // Index -1 stands for no current level: when the story shown is not the one being played, no
    // button should look active.
    UpdateView(current.Story() == *currentStory ? current : story::LevelID(*currentStory, -1));
}

void LevelSelectController::SnapToLastUnlocked() {
    auto* list = m_listParent.Get();
    auto* content = m_contentPanel.Get();
    auto* scroll = m_scrollRect.Get();
    if (!list || !content || !scroll || list->Children().empty()) return;
    const story::LevelID current = levelManager->CurrentLevelID();
    const int offset = current.Index() - library->LevelRange(current.Story()).Start;
    const int last = static_cast<int>(list->Children().size()) - 1;
    // The leading items shift the index: for a range starting at 20 and level index 22, offset 2
    // gives child 6. The clamp needs last to be at least 0, which the check for an empty list
    // ensures.
    const int targetIndex = std::clamp(offset + LEADING_ITEMS, 0, last);
    auto* target = list->Children()[static_cast<std::size_t>(targetIndex)]->GetComponent<engine::ui::RectTransform>();
    auto* view = scroll->GetNode().GetComponent<engine::ui::RectTransform>();
    if (!target || !view) return;
    // The positions are read next, so the layout has to be brought up to date first.
    engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*content);
    const engine::Vec2 contentPosition = view->WorldToLocal(content->WorldPosition());
    const engine::Vec2 targetPosition = view->WorldToLocal(target->WorldPosition());
    // Content at y 0 and a target at y -500 give an anchored y of 500. This can overshoot the end
    // of the list, which KeepListInView then corrects.
    content->SetAnchoredPosition({content->AnchoredPosition().x, (contentPosition - targetPosition).y});
    KeepListInView();
}

void LevelSelectController::KeepListInView() {
    // The scroll view's own rule: the content keeps the viewport covered, and a
    // list shorter than the viewport stays at its top.
    auto* scroll = m_scrollRect.Get();
    auto* content = m_contentPanel.Get();
    auto* view = scroll ? scroll->Viewport() : nullptr;
    if (!content || !view) return;
    auto corners = content->GetWorldCorners();
    // These two grow into the content's bounding box in viewport space, whatever the order of the
    // corners.
    engine::Vec2 lo = view->WorldToLocal(corners[0]), hi = lo;
    for (auto& c : corners) {
        const engine::Vec2 p = view->WorldToLocal(c);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    const engine::ui::Rect v = view->GetRect();
    float fix = 0;
    // For a viewport from 0 to 100, content from 20 to 180 moves by -20 and content from -150 to
    // 80 by 20. A short list from 40 to 70 moves by 30, so that its top meets 100.
    if (hi.y - lo.y > v.height) {
        if (lo.y > v.y) fix = v.y - lo.y;
        else if (hi.y < v.y + v.height) fix = v.y + v.height - hi.y;
    } else {
        fix = v.y + v.height - hi.y;
    }
    content->SetAnchoredPosition(content->AnchoredPosition() + engine::Vec2{0, fix});
}

void LevelSelectController::OnUnlockAllClicked() {
    userProgress->UnlockAll();
    UpdateView();
}

void LevelSelectController::OnClearDataClicked() {
    userProgress->ResetProgress();
    UpdateView();
}

void LevelSelectController::OnLooseStarsClicked() {
    // Before the first redraw no story is remembered, so the current level's story is used.
    const story::Story story = currentStory.value_or(levelManager->CurrentLevelID().Story());
    const auto range = library->LevelRange(story);
    for (int index = range.Start; index < range.End(); ++index) collection->DiscardLevel(story::LevelID(story, index));
    // The buttons show the stars, so they follow at once.
    UpdateView(story == levelManager->CurrentLevelID().Story() ? levelManager->CurrentLevelID() : story::LevelID(story, -1));
}

} // namespace menus::LevelSelect
