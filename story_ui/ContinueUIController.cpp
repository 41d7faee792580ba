/*
 * Runs one visit of the win screen. OnRequest sets the dance, header and stars, BeforeShow makes
 * the rewards available again, and AfterShow starts the advert, the delayed next button and the
 * star animation. OnRequest has to come before AfterShow, because it leaves the number of stars to
 * animate in starsToAnimate. The next button and a successfully finished video both lead to
 * ResultClick, which accepts one reward per visit, closes the curtain, starts the next level and
 * leaves through ExitScreen.
 */
#include "story_ui/ContinueUIController.h"

#include "album/AlbumRequest.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/di/Container.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextTable.h"
#include "meta/StarFlags.h"
#include "monetisation/AdsName.h"
#include "monetisation/ButtonAdsReady.h"
#include "monetisation/IAdsSupplier.h"
#include "platform/IAdvertisingPackage.h"
#include "platform/IRegionalSdk.h"
#include "screens/IDimScreen.h"
#include "screens/ScreenManager.h"
#include "screens/ScreenReference.h"
#include "story/ILevelLoader.h"
#include "playback/WinDance.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Image.h"
#include "meta/SkinStorage.h"
#include "story_ui/ContinueRequest.h"
#include "monetisation/RegionalEdition.h"

#include <spdlog/logger.h>

namespace story_ui {

using engine::tween::Tweens;

void ContinueUIController::Inject(const engine::Container& container) {
    screenManager = container.Resolve<screens::ScreenManager>();
    levelLoader = container.Resolve<story::ILevelLoader>();
    screenDimmer = container.ResolveRef<screens::IDimScreen>();
    adsSupplier = container.TryResolveRef<monetisation::IAdsSupplier>();
    sdk = container.Resolve<platform::IRegionalSdk>();
    regional = monetisation::RegionalEdition::From(container);
    configuration = container.Resolve<platform::IAdvertisingPackage>();
    store = container.TryResolve<engine::ISettingsStore>();
}

void ContinueUIController::Awake() {
    // Kept so that a visit without a custom header can restore the text an earlier dance replaced.
    if (m_headerText) defaultHeaderText = m_headerText->SourceText();
    SetDance(m_defaultDance);
}

void ContinueUIController::SetDance(std::shared_ptr<const story::WinDance> d) {
    dance = std::move(d);
}

void ContinueUIController::PlayDance() {
    auto* graphic = m_graphic.Get();
    // A dance needs the graphic, a dance and its skeleton. If one is missing, the graphic is
    // switched off and the hero picture is shown at full alpha.
    const bool dancing = graphic && dance && dance->m_skeleton;
    if (auto* picture = m_heroPicture.Get()) picture->SetAlpha(dancing ? 0.0f : 1.0f);
    if (graphic) graphic->GetNode().SetActive(dancing);
    if (!dancing) return;
    graphic->SetSkeletonData(dance->m_skeleton);
    if (dance->m_skin) {
        if (auto skin = dance->m_skin->GetSkin(*dance->m_skeleton, store.get())) {
            graphic->GetSkeleton()->SetSkin(skin);
            // After a change of skin the slots return to the setup pose, so that their attachments
            // come from the new skin and not from the one before.
            graphic->GetSkeleton()->SetSlotsToSetupPose();
        }
    }
    const std::string animation = dance->GetAnimation(random);
    if (!animation.empty() && dance->m_skeleton->FindAnimation(animation)) {
        graphic->GetAnimationState()->SetAnimation(0, animation, true);
    } else if (!animation.empty() && missingDances.insert(animation).second) {
        engine::Log::Host().error("Win dance: the skeleton has no animation '{}'; the dancer stands still", animation);
    }
    graphic->GetSkeleton()->scaleX = dance->Flipped(random) ? -1.0f : 1.0f;
}

void ContinueUIController::OnRequest(screens::RequestPtr rq) {
    auto request = std::dynamic_pointer_cast<ContinueRequest>(rq);
    // A null request or one of another type leaves the screen as it was.
    if (!request) return;
    SetDance(request->Dance ? request->Dance : m_defaultDance);
    PlayDance();

    // The header follows the celebration.
    if (dance && m_header) m_header->SetActive(!dance->m_hideHeader);
    if (m_headerText) m_headerText->SetText(dance && dance->m_customHeaderText ? dance->m_headerText : defaultHeaderText);

    // Newly collected stars light up one after the other once the screen is up.
    if (m_starsGroup) m_starsGroup->SetActive(request->ShowStars);
    const int count = meta::StarFlagsUtility::Count(request->Stars);
    if (auto* label = m_starsText.Get()) {
        label->GetNode().SetActive(request->ShowStars);
        label->SetText(STARS_FORMAT, {std::to_string(count)});
    }
    // An animation left from an earlier visit would light stars in this row, so it is killed
    // before the row is set.
    starsAnimation.Kill();
    // The count covers all the stars the level holds. With 2, an animated visit starts from an
    // empty row and leaves 2 for AfterShow; otherwise both are lit at once and -1 tells AfterShow
    // to animate nothing.
    if (request->AnimateStars) {
        SetStars(0);
        starsToAnimate = count;
    } else {
        SetStars(count);
        starsToAnimate = -1;
    }
}

void ContinueUIController::BeforeShow() {
    // A new visit offers its rewards afresh.
    resultTaken = false;
    if (auto* video = DoubleButton()) video->SetInteractable(true);
    // Stays invisible at zero scale until OpenNextButton grows it.
    if (m_zub) m_zub->GetNode().transform.localScale = {0, 0, 0};
    // On this channel the plaque opens with the screen; on the others OnNextClicked opens it, so a
    // channel uses only one of the two places.
    if (sdk->ChannelName() == OPPO_CHANNEL) regional->OpenPlaqueAds(PLAQUE);
    if (adsReady) adsReady->ShowAdsPlace();
}

void ContinueUIController::AfterShow() {
    regional->ShowAds_Portrait(monetisation::AdsName::load_msg, AD_RATE);
    StartRoutine(OpenNextButton());
    // The exchange puts -1 back while reading the count, so showing the screen again without a new
    // request doesn't replay the stars.
    if (starsToAnimate >= 0) AnimateStars(std::exchange(starsToAnimate, -1));
}

engine::Routine ContinueUIController::OpenNextButton() {
    co_await engine::WaitRealSeconds(NEXT_DELAY);
    if (m_nextButton) m_nextButton->SetInteractable(true);
    if (m_zub) Tweens::Scale(m_zub->GetNode(), 1.25f, 0.125);
}

void ContinueUIController::BeforHide() { regional->HideAds(monetisation::AdsName::load_msg); }

void ContinueUIController::OnNextClicked() {
    if (sdk->ChannelName() != OPPO_CHANNEL) regional->OpenPlaqueAds(PLAQUE);
    ResultClick(NEXT_COINS);
}

// Returns null when the readiness switch is missing or its node has no button, so callers test the
// result.
engine::ui::Button* ContinueUIController::DoubleButton() const {
    auto* ready = adsReady.Get();
    return ready ? ready->GetNode().GetComponent<engine::ui::Button>() : nullptr;
}

void ContinueUIController::DoubleClick() {
    if (resultTaken) return;
    engine::Ref<ContinueUIController> self(this);
    sdk->OpenAd(
        DOUBLE_PLACEMENT,
        [self](platform::AdResult result, const platform::AdParameters&) {
            if (result != platform::AdResult::Success) return;
            // The controller may be gone by the time the video ends, so it is reached through the
            // Ref. A video without success pays nothing and leaves the rewards open.
            if (auto* me = self.Get()) me->ResultClick(DOUBLE_COINS);
        },
        {});
}

void ContinueUIController::ResultClick(int coin) {
    // The curtain takes touches only once it has faded in, and a video may end after
    // the other reward was taken: only the first reward of a visit counts.
    if (resultTaken) return;
    resultTaken = true;
    // Two jobs have to report: the level transition and the departure from this screen. Each calls
    // finished, which counts 2, 1, 0, and the later one opens the curtain, whichever that is.
    auto pending = std::make_shared<int>(2);
    if (m_nextButton) m_nextButton->SetInteractable(false);
    if (auto* video = DoubleButton()) video->SetInteractable(false);
    engine::Ref<ContinueUIController> self(this);
    // Copied into locals so that the callbacks can load the level and open the curtain even
    // without the controller.
    auto dimmer = screenDimmer;
    auto loader = levelLoader;
    auto finished = [pending, dimmer] {
        if (--*pending == 0) dimmer->Curtain(false, {});
    };
    dimmer->Curtain(true, [self, loader, finished] {
        loader->TransitionNextLevel(finished);
        if (auto* me = self.Get()) me->ExitScreen(finished);
        else finished();
    });
    // Paid outside the curtain's callback, so the coins don't depend on the controller outliving
    // the fade.
    regional->AddCoin(coin);
}

void ContinueUIController::ExitScreen(std::function<void()> callback) {
    // Without a dance the destination is the start screen.
    const auto destination = dance ? dance->ExitDestination(*configuration) : story::DestinationScreen::StartScreen;
    engine::Log::Game().debug("Win screen leaves to the {}", destination == story::DestinationScreen::AlbumScreen ? "album" : "start screen");
    if (destination == story::DestinationScreen::AlbumScreen && m_albumScreen) {
        // Straight from a win nothing is held back: every free unlocked page shakes.
        auto request = std::make_shared<album::AlbumRequest>();
        request->ShakePagesAfter = 0;
        m_albumScreen->Replace(*screenManager, std::move(request), std::move(callback));
        return;
    }
    // Also taken when the album is the destination but m_albumScreen is empty. Both ways out pass
    // the callback on, because ResultClick waits for it.
    screenManager->Pop(std::move(callback));
}

void ContinueUIController::SetStars(int count) {
    for (int i = 0; i < 3; ++i) {
        // Fills from the first star: a count of 2 gives full, full, empty. A count above 3 fills
        // the row, and 0 or less empties it.
        if (m_stars[i]) m_stars[i]->SetSprite(i < count ? m_fullStar : m_emptyStar);
    }
}

void ContinueUIController::AnimateStars(int count) {
    starsAnimation.Kill();
    auto sequence = Tweens::MakeSequence();
    for (int i = 0; i < count && i < 3; ++i) {
        auto star = m_stars[i];
        if (!star) continue;
        // The stars start at 0.5, 0.75 and 1.0 s. Each punch lasts 0.5 s, so neighbours overlap
        // and the last ends at 1.5 s. A missing star is skipped without moving the later ones
        // forward.
        const double at = 0.5 + 0.25 * i;
        auto full = m_fullStar;
        sequence.InsertCallback(at, [star, full] {
            if (auto* image = star.Get()) image->SetSprite(full);
        });
        sequence.Insert(at, Tweens::PunchScale(star->GetNode(), {0.5f, 0.5f, 0.5f}, 0.5, 6, 0.2f));
    }
    sequence.SetLink(*this);
    starsAnimation = sequence;
}

} // namespace story_ui
