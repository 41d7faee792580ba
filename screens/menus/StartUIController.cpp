/*
 * Drives the start screen: its level number, tabs, new-pages badge and the screens it opens. Start
 * subscribes to level events, which keep the header current, while OnBeforeShow prepares the rest
 * before each appearance. Tab and button clicks end in a Push on the shared screen manager.
 * Progress and the package's configuration are read again each time, so an album unlocked during
 * play appears at the next show.
 */
#include "screens/menus/StartUIController.h"

#include "engine/core/Errors.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/di/Container.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextTable.h"
#include "engine/ui/UIGroup.h"
#include "album/AlbumRequest.h"
#include "monetisation/OriginAdsRect.h"
#include "monetisation/RegionalEdition.h"
#include "platform/IAdvertisingPackage.h"
#include "platform/TorvaneGameConfig.h"
#include "progress/ILevelState.h"
#include "progress/IStoreUserProgress.h"
#include "screens/IRegionalAdPlacement.h"
#include "screens/ScreenReference.h"
#include "screens/menus/IPageBook.h"
#include "screens/menus/StartScreenTab.h"
#include "story/ILevelLoader.h"
#include "screens/ScreenManager.h"

#include <climits>
#include <utility>

namespace menus {

void StartUIController::Inject(const engine::Container& container) {
    screenManager = container.Resolve<screens::ScreenManager>();
    levelLoader = container.Resolve<story::ILevelLoader>();
    levelState = container.Resolve<app::ILevelState>();
    userProgress = container.ResolveRef<app::IStoreUserProgress>();
    package = container.Resolve<platform::IAdvertisingPackage>();
    // The page book and the ad placement are optional: without a book the page count is 0, and
    // without a placement AdPlacement falls back on the regional one.
    book = container.TryResolve<IPageBook>();
    adPlacement = container.TryResolve<screens::IRegionalAdPlacement>();
    regional = monetisation::RegionalEdition::From(container);
}

bool StartUIController::DailyGiftsEnabled(platform::IAdvertisingPackage& advertising) {
    return platform::TorvaneGameConfig::Read(advertising).DailyGifts();
}

// May return null, so callers check the result before use.
screens::IRegionalAdPlacement* StartUIController::AdPlacement() const {
    if (adPlacement) return adPlacement.get();
    return regional->originAdsRect.Instance();
}

void StartUIController::Start() {
    // The level loaded at start-up shows no number until the player has started a level.
    // A level loaded after it (one the player chose) shows its number at once, so the
    // player sees which level Start plays.
    canShowHeader = false;
    firstStart = levelState->LevelStarted().Subscribe([this] {
        canShowHeader = true;
        // Drops its own subscription, as just the first start matters.
        firstStart.Reset();
    });
    levelLoaded = levelState->LevelLoaded().Subscribe([this] {
        if (std::exchange(seenLevelLoad, true)) canShowHeader = true;
        FetchLevelNumber();
    });
}

void StartUIController::FetchLevelNumber() {
    auto* header = m_header.Get();
    if (!header) return;
    if (levelLoader->IsLevelLoaded() && canShowHeader) {
        // The index counts from 0 and the player's number from 1, so index 0 is shown as 1.
        header->SetText(HEADER_FORMAT, {std::to_string(levelLoader->CurrentLevelID().Index() + 1)});
    } else {
        header->SetText("");
    }
}

bool StartUIController::AlbumUnlocked() const {
    // ByLevels and ByDailyGifts open the album at once; ByGameCompletion waits for the end of the
    // game. There is no default case, so a value outside the enumeration reaches the throw.
    switch (platform::TorvaneGameConfig::Read(*package).AlbumUnlock()) {
    case platform::AlbumUnlock::NotAvailable:
        return false;
    case platform::AlbumUnlock::ByLevels:
    case platform::AlbumUnlock::ByDailyGifts:
        return true;
    case platform::AlbumUnlock::ByGameCompletion:
        return userProgress->GameCompleted();
    }
    throw engine::ArgumentOutOfRangeError("AlbumUnlock");
}

int StartUIController::UnlockedPageCount() const {
    if (!book) return 0;
    return book->CountUnlockedPagesAt(userProgress->GetLastUnlocked(story::Story::None).Index());
}

// The right tab is always in use. It opens the album when that is unlocked, with level select on
// the left; otherwise it takes over level select and the left tab is hidden.
void StartUIController::SetupTabs() {
    auto* left = m_leftTab.Get();
    auto* right = m_rightTab.Get();
    engine::Ref<StartUIController> self(this);
    auto levelSelect = [self] {
        if (auto* c = self.Get()) c->ShowLevelSelect();
    };
    auto album = engine::BindTo(self, [](StartUIController& c) { c.ShowColoringBook(); });
    if (AlbumUnlocked()) {
        if (left) {
            left->SetState({levelSelect}, m_levelSelectStyle);
            left->Show();
        }
        if (right) right->SetState({album}, m_albumStyle);
    } else {
        if (right) right->SetState({levelSelect}, m_levelSelectStyle);
        if (left) left->Hide();
    }
    if (right) right->Show();
}

void StartUIController::OnBeforeShow() {
    // A load already under way (the next level after a win) brings a level by itself.
    if (!levelLoader->IsLevelLoaded() && !levelLoader->IsBusy()) levelLoader->LoadLevel(memorizedLevelID);
    SetupTabs();
    if (auto* badge = m_newPagesBadge.Get()) {
        // With 3 pages seen and 5 unlocked the badge shows, unless daily gifts are enabled or the
        // album is locked.
        const bool unseen = userProgress->LastSeenPagesCount() < UnlockedPageCount();
        badge->SetActive(AlbumUnlocked() && unseen && !DailyGiftsEnabled(*package));
    }
    if (auto* placement = AdPlacement()) placement->PushVisible(true);
}

void StartUIController::BeforeHide() {
    // Pairs with the PushVisible(true) in OnBeforeShow.
    if (auto* placement = AdPlacement()) placement->PushVisible(false);
}

void StartUIController::StartButtonAnimation() {
    using engine::tween::Tweens;
    // This runs before each show, and without the check a second sequence would scale the same
    // label.
    if (!buttonScaleSequence.IsActive()) {
        if (auto* label = m_startLabel.Get()) {
            buttonScaleSequence = Tweens::MakeSequence();
            buttonScaleSequence.Append(Tweens::Scale(*label, 1.05f, 0.5)).Append(Tweens::Scale(*label, 1.0f, 0.5)).SetLoops(INT_MAX);
        }
    }
    if (!coloringBadgeBumpSequence.IsActive()) {
        if (auto* badge = m_newPagesBadge.Get()) {
            coloringBadgeBumpSequence = Tweens::MakeSequence();
            coloringBadgeBumpSequence.Append(Tweens::Scale(*badge, 1.25f, 0.4)).Append(Tweens::Scale(*badge, 1.0f, 0.4)).SetLoops(INT_MAX);
        }
    }
}

void StartUIController::StartLevel() {
    if (m_levelScreen) m_levelScreen->Push(*screenManager);
}

void StartUIController::ShowSettings() {
    if (m_settingsScreen) m_settingsScreen->Push(*screenManager);
}

void StartUIController::ShowLevelSelect() {
    if (m_levelSelectScreen) m_levelSelectScreen->Push(*screenManager);
}

void StartUIController::ShowColoringBook() {
    if (!m_albumScreen) {
        engine::Log::Game().warn("The album is not part of this build");
        return;
    }
    // Read before the next line overwrites the count. With 3 pages seen and 5 unlocked, the
    // request carries 3 and 5 is stored, which also clears the badge for the next show. With daily
    // gifts, INT_MAX puts the threshold beyond any page number.
    const int shakeAfter = DailyGiftsEnabled(*package) ? INT_MAX : userProgress->LastSeenPagesCount();
    userProgress->LastSeenPagesCount(UnlockedPageCount());
    if (auto* group = m_canvasGroup.Get()) group->SetInteractable(false);
    auto request = std::make_shared<album::AlbumRequest>();
    request->ShakePagesAfter = shakeAfter;
    engine::Ref<StartUIController> self(this);
    // The callback keeps the current level's ID, which OnBeforeShow hands to LoadLevel when no
    // level is loaded or loading.
    m_albumScreen->Push(*screenManager, request, engine::BindTo(self, [](StartUIController& c) { c.memorizedLevelID = c.levelLoader->CurrentLevelID(); }));
}

void StartUIController::OnDestroy() {
    // Both handlers capture a bare `this`, so they must be gone before the controller is.
    firstStart.Reset();
    levelLoaded.Reset();
}

} // namespace menus
