/*
 * Runs the album: makes a card for each page of the book, keeps the cards in step with the unlock
 * state and opens the page that is tapped. Awake builds on the injected services, so Inject must
 * come first. Repaint sets the cards' states and queues their previews, while a request plans
 * shaking and pop-ins as callbacks that wait for those previews. A tap leads to an advert, the
 * completed screen or the coloring screen, whose callbacks bring the new picture back to the card.
 */
#include "album/LevelList.h"

#include "album/AlbumRequest.h"
#include "album/CanvasToPreview.h"
#include "album/IPageSource.h"
#include "album/LevelButton.h"
#include "album/PageSourceFactory.h"
#include "album/PreviewBuilder.h"
#include "album/PreviewCache.h"
#include "coloring/Book.h"
#include "coloring/ColoringRequest.h"
#include "coloring/CompletedScreenRequest.h"
#include "coloring/Memory.h"
#include "engine/core/Node.h"
#include "engine/di/Container.h"
#include "engine/store/DataDirectory.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UIGroup.h"
#include "meta/IMusicPlayer.h"
#include "monetisation/IAdsSupplier.h"
#include "monetisation/RegionalEdition.h"
#include "monetisation/TipsPanel.h"
#include "painting/IPainter.h"
#include "platform/IAdvertisingPackage.h"
#include "platform/IRegionalSdk.h"
#include "progress/ILevelState.h"
#include "progress/IStoreUserProgress.h"
#include "screens/ScreenManager.h"
#include "screens/ScreenReference.h"

#include <algorithm>

namespace album {

LevelList::LevelList() = default;
LevelList::~LevelList() = default;

// Services fetched with a TryResolve call may be absent, so the ads supplier, music player and SDK
// are tested before each use.
void LevelList::Inject(const engine::Container& container) {
    screenManager = container.Resolve<screens::ScreenManager>();
    painter = container.Resolve<painting::IPainter>();
    book = container.Resolve<coloring::Book>();
    adsSupplier = container.TryResolveRef<monetisation::IAdsSupplier>();
    userProgress = container.ResolveRef<app::IStoreUserProgress>();
    musicPlayer = container.TryResolveRef<meta::IMusicPlayer>();
    regional = monetisation::RegionalEdition::From(container);
    levelState = container.Resolve<app::ILevelState>();
    package = container.Resolve<platform::IAdvertisingPackage>();
    sdk = container.TryResolve<platform::IRegionalSdk>();
    data = container.Resolve<engine::DataDirectory>();
    store = container.Resolve<engine::ISettingsStore>();
}

void LevelList::Awake() {
    memory = std::make_shared<coloring::Memory>(book, store);
    pageSource = PageSourceFactory::MakePageSource(book, userProgress, *package);
    previewCache = std::make_shared<PreviewCache>(data);
    previewBuilder = std::make_unique<PreviewBuilder>(book, memory, *this, previewCache);
    auto* content = m_contentPanel.Get();
    // With no panel or template the list stays without cards; the loops over buttons then do
    // nothing.
    if (!content || !m_buttonTemplate) return;
    engine::Ref<LevelList> self(this);
    int index = 0;
    for (const auto id : book->GetPageIDs()) {
        LevelButton& button = m_buttonTemplate(content->GetNode(), index++);
        button.PageID = id;
        subscriptions += button.Clicked.Subscribe([self](LevelButton& b) {
            if (auto* list = self.Get()) list->OnLevelClicked(b);
        });
        subscriptions += button.Destroyed.Subscribe([self](LevelButton& b) {
            if (auto* list = self.Get()) list->ReleasePage(b);
        });
        // Cards are stored in book order, so a request's page index is also an index into this
        // list.
        buttons.emplace_back(&button);
    }
}

void LevelList::OnEnable() {
    // Previews asked for while the album was hidden are built once it shows.
    if (previewBuilder) previewBuilder->Resume();
}

// Pages are returned here because the subscriptions end with this method, and a card destroyed
// later can no longer reach ReleasePage through its event.
void LevelList::OnDestroy() {
    if (previewBuilder) previewBuilder->Dispose();
    // Buttons go with the album; each returns the page it holds.
    for (auto& ref : buttons) {
        if (auto* button = ref.Get()) ReleasePage(*button);
    }
    subscriptions.Clear();
}

// PageData marks a page as held. Resetting it makes a second call do nothing, so the album's
// teardown and the card's Destroyed event cannot return the same page twice.
void LevelList::ReleasePage(LevelButton& button) {
    if (!button.PageData) return;
    book->Return(button.PageID);
    button.PageData.reset();
}

// Reward pages count as visible even while locked. Repaint passes this as the card's unlocked
// state, which keeps them tappable so that a tap can offer the advert.
bool LevelList::IsVisible(LevelButton& button) const {
    const bool unlocked = pageSource->IsUnlocked(button.PageID);
    return unlocked || pageSource->IsRewarded(button.PageID);
}

// Asks the stored progress, the same record UnlockByAdvert writes to, so a reward page stops being
// locked once its advert has succeeded.
bool LevelList::IsLockedByReward(LevelButton& button) const {
    return pageSource->IsRewarded(button.PageID) && !userProgress->IsUnlocked(button.PageID);
}

void LevelList::Repaint() {
    std::vector<LevelButton*> visible;
    for (auto& ref : buttons) {
        auto* button = ref.Get();
        if (!button) continue;
        const bool shown = IsVisible(*button);
        button->SetState(shown, IsLockedByReward(*button));
        button->SetUnlockText(pageSource->GetUnlockText(button->PageID));
        if (shown) visible.push_back(button);
    }
    previewBuilder->Enqueue(visible);
}

void LevelList::OnBeforeShow() {
    // Input stays off until OnAfterShow, so a tap during the transition opens nothing.
    if (auto* group = m_canvasGroup.Get()) group->SetInteractable(false);
    if (musicPlayer) musicPlayer->ChangeMusic(m_music, 0.25f, 0.25f);
    if (auto* panel = GMPanel.Get()) panel->SetActive(regional->adsName.isTest);
    Repaint();
}

void LevelList::OnAfterShow() {
    if (auto* group = m_canvasGroup.Get()) group->SetInteractable(true);
}

void LevelList::OnRequest(screens::RequestPtr rq) {
    // The cast gives null for other kinds of request and for an empty pointer, and both are
    // ignored.
    auto request = std::dynamic_pointer_cast<AlbumRequest>(rq);
    if (!request) return;
    // Every visit plans the shaking anew.
    for (auto& ref : buttons) {
        if (auto* b = ref.Get()) b->Shake(false);
    }
    // Shaking: the free unlocked pages after the first ShakePagesAfter of them.
    int candidates = 0;
    for (auto& ref : buttons) {
        auto* button = ref.Get();
        if (!button) continue;
        if (!pageSource->IsUnlocked(button->PageID) || pageSource->IsRewarded(button->PageID)) continue;
        // With ShakePagesAfter at 2 and five free unlocked pages, counts 0 and 1 are skipped and
        // the last three shake.
        if (candidates++ < request->ShakePagesAfter) continue;
        engine::Ref<LevelButton> target(button);
        // The shake is queued ahead of the pop-in for the same card, but its default delay of 0.5
        // outlasts the pop-in's 0.3 + 0.1, so the two don't fight over the scale.
        button->OnPreviewLoaded([target] {
            if (auto* b = target.Get()) b->Shake(true);
        });
    }
    // Appearance: every visible page pops in once its preview has arrived.
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        auto* button = buttons[i].Get();
        if (!button) continue;
        engine::Ref<LevelButton> target(button);
        // Tested before visibility, so this page gets the caller's animation in place of Appear,
        // even if it is locked. The delegate has to bring the scale back from zero.
        if (request->CustomAnimation && request->CustomAnimation->PageIndex == static_cast<int>(i)) {
            button->HideBeforeAppear();
            auto animation = request->CustomAnimation->AnimationDelegate;
            button->OnPreviewLoaded([target, animation] {
                if (auto* b = target.Get(); b && animation) animation(*b);
            });
        } else if (IsVisible(*button)) {
            button->HideBeforeAppear();
            button->OnPreviewLoaded([target] {
                if (auto* b = target.Get()) b->Appear();
            });
        }
    }
    ScrollTo(request->FocusOnPage);
    package->ScreenShown(ScreenTrackTag);
}

void LevelList::ScrollTo(int index) {
    auto* content = m_contentPanel.Get();
    auto* scroll = m_scrollRect.Get();
    // An index outside the book leaves the list where it is.
    if (!content || !scroll || index < 0 || index >= static_cast<int>(buttons.size())) return;
    auto* button = buttons[static_cast<std::size_t>(index)].Get();
    if (!button) return;
    auto* rect = button->GetNode().GetComponent<engine::ui::RectTransform>();
    auto* viewport = scroll->Viewport();
    if (!rect || !viewport) return;
    // Brings the layout up to date before positions and sizes are read from it.
    engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*content);
    // The button's row comes to the top of the list, as far as the list reaches.
    constexpr float MARGIN = 30;
    // The anchored y runs downwards as negative numbers. The card at index 3 sits at -645 and is
    // 390 high with a centred pivot, so this gives 645 - 195 - 30 = 420.
    const float buttonTop = -rect->AnchoredPosition().y - rect->SizeDelta().y * (1 - rect->Pivot().y) - MARGIN;
    // Zero when the cards fit the viewport. Four rows make a content height of 1740, so a viewport
    // of 1600 leaves 140, and the 420 above would be clamped to that.
    const float reach = std::max(0.0f, content->SizeDelta().y - viewport->Size().y);
    content->SetAnchoredPosition({content->AnchoredPosition().x, std::clamp(buttonTop, 0.0f, reach)});
}

void LevelList::OnBackClicked() {
    // Turned off before the pop so that a second tap cannot pop another screen; OnAfterShow turns
    // it on again.
    if (auto* group = m_canvasGroup.Get()) group->SetInteractable(false);
    screenManager->Pop();
    if (musicPlayer) musicPlayer->ChangeMusic(levelState->Music(), 0.25f, 0.25f);
}

void LevelList::OnLevelClicked(LevelButton& button) {
    if (IsLockedByReward(button)) UnlockByAdvert(button);
    else ShowAssociatedPage(button);
}

void LevelList::UnlockByAdvert(LevelButton& button) {
    // Without an SDK or a ready advert the page stays locked, and the player sees the tips panel
    // if there is one.
    if (!sdk || !sdk->IsAdReady(REWARD_PLACEMENT)) {
        if (auto* tips = regional->tipsPanel.Instance()) tips->DisPlay("", 0.4f);
        return;
    }
    button.ShowRewardLoading();
    engine::Ref<LevelList> self(this);
    engine::Ref<LevelButton> target(&button);
    sdk->OpenAd(REWARD_PLACEMENT, [self, target](platform::AdResult result, const platform::AdParameters&) {
        auto* list = self.Get();
        auto* b = target.Get();
        if (!list || !b || result != platform::AdResult::Success) return;
        b->HideRewardLoading();
        // Recorded before the page opens, so the unlock doesn't depend on what happens on the next
        // screen.
        list->userProgress->Unlock(b->PageID);
        list->package->SendEvent(RewardUnlockEvent, {b->PageID.ToString()});
        list->ShowAssociatedPage(*b);
    }, {});
}

void LevelList::ShowAssociatedPage(LevelButton& button) {
    engine::Ref<LevelList> self(this);
    engine::Ref<LevelButton> target(&button);
    // A finished page goes to the completed screen with no interstitial; only the way to coloring
    // asks for one.
    if (memory->Load(button.PageID).IsFinished()) {
        auto request = std::make_shared<coloring::CompletedScreenRequest>(
            engine::Ref<engine::ui::RectTransform>(button.GetNode().GetComponent<engine::ui::RectTransform>()), button.PageID);
        if (m_completedScreen) m_completedScreen->Push(*screenManager, request, {});
    } else {
        if (adsSupplier) adsSupplier->PlayInterstitial(BEFORE_COLORING_PLACEMENT, {});
        const auto position = button.GetNode().WorldPosition();
        // The callbacks hold references that are looked up when they run, since the album or the
        // card may be gone by then.
        auto win = [self, target](const std::shared_ptr<painting::PageData>&) {
            auto* list = self.Get();
            auto* b = target.Get();
            if (!list || !b) return;
            // The album is made active before the preview is queued, because OnEnable is what
            // resumes the builder.
            list->GetNode().SetActive(true);
            if (auto* group = list->m_canvasGroup.Get()) group->SetAlpha(1);
            list->previewBuilder->EnqueuePrioritized(*b);
        };
        auto winBump = [target](const std::shared_ptr<painting::PageData>&) {
            if (auto* b = target.Get()) b->Bump();
        };
        auto giveUp = [self, target](const std::shared_ptr<painting::Canvas>& canvas) {
            auto* list = self.Get();
            auto* b = target.Get();
            if (!list || !b || !canvas) return;
            auto snapshot = CanvasToPreview::CreatePreviewTexture(*list->painter, canvas);
            // The snapshot already contains the lines, so no separate outlines go with it. Cache
            // and card receive the same image and agree on what the page looks like.
            list->previewCache->SetCachedPreview(b->PageID, PreviewData(snapshot, nullptr));
            b->SetPreview(snapshot, nullptr);
        };
        auto request = std::make_shared<coloring::ColoringRequest>(button.PageID, engine::Vec2{position.x, position.y}, win, winBump, giveUp);
        if (m_coloringScreen) m_coloringScreen->Push(*screenManager, request, {});
    }
    for (auto& ref : buttons) {
        if (auto* b = ref.Get()) b->Shake(false);
    }
}

// Overwrites each page's progress with a blank record sized to its blob count. Unlocks are kept in
// userProgress and are not touched; Repaint then queues the visible pages' previews again.
void LevelList::ForgetEverything() {
    for (const auto id : book->GetPageIDs()) memory->Save(id, coloring::PageProgress(book->GetPageMetadata(id).BlobCount()));
    Repaint();
}

} // namespace album
