/*
 * Runs the adverts that are not tied to one button (banner, open-message advert, mini video,
 * plaque adverts) and reports level progress to the publisher's SDK. Awake claims the single place
 * in RegionalEdition and picks the test mode; Start then polls the icon switch and subscribes to
 * the level events. Screens open and close the native adverts through the IRegionalAdPlacement
 * methods, and two flags remember what is up so that repeated calls do not open an advert twice.
 * Results that arrive late, such as the remote parameters, are written to the RegionalEdition's
 * shared settings rather than to this component.
 */
#include "monetisation/OriginAdsRect.h"

#include "progress/ILevelState.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/di/Container.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/RectTransform.h"
#include "monetisation/AdsIconEnable.h"
#include "monetisation/RegionalEdition.h"
#include "platform/IRegionalSdk.h"
#include "platform/PlaceholderAdverts.h"
#include "platform/ScreenRect.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <vector>

namespace monetisation {

namespace {

// Whole-text parses: a value with trailing characters is refused rather than read in part.
bool ParseInt(const std::string& text, int& out) {
    // The result goes to a local first, so a refused text leaves `out` at its old value.
    // from_chars skips no leading space and takes no plus sign: "12" parses, while "+12", " 12"
    // and "12x" are refused.
    int value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || text.empty()) return false;
    out = value;
    return true;
}

// Follows the same contract as ParseInt: `out` changes only when the whole text is a number in
// range.
bool ParseFloat(const std::string& text, float& out) {
    float value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || text.empty()) return false;
    out = value;
    return true;
}

} // namespace

void OriginAdsRect::Inject(const engine::Container& container) {
    sdk = container.Resolve<platform::IRegionalSdk>();
    levelState = container.Resolve<app::ILevelState>();
    // The placeholder adverts are optional, so this pointer may be null and Update checks it
    // before use.
    placeholders = container.TryResolve<platform::PlaceholderAdverts>();
    regional = container.Resolve<RegionalEdition>();
}

void OriginAdsRect::Awake() {
    // Only one coordinator may hold the place. A second one destroys its own node and returns
    // before it sends events or schedules another banner.
    if (!regional->originAdsRect.Claim(*this)) {
        GetEngine().Destroy(GetNode());
        return;
    }

    sdk->SendEvent("app_loading_show", {});
    StartRoutine(OpenBannerLater());
    sdk->SendEvent("app_home_show", {});

    const std::string projectId = sdk->ProjectId();
    // An empty identifier never counts as a match, whatever the list holds.
    const bool testProject = !projectId.empty() && std::find(m_testProjectIds.begin(), m_testProjectIds.end(), projectId) !=
                                                       m_testProjectIds.end();
    auto& settings = regional->adsName;
    // A run without adverts counts as a test run too, whatever its project identifier.
    settings.isTest = testProject || sdk->NoAds();
    // The test mode shows the game's diagnostic lines; it never hides them when they were asked for (--log).
    if (settings.isTest) engine::Log::SetGameLoggingEnabled(true);
    sdk->AllowDesktopAds(true);
    engine::Log::Game().error(" AdsName.isTest  === {}", settings.isTest ? "True" : "False");
}

void OriginAdsRect::Start() {
    // A duplicate refused in Awake must not subscribe here, or each level event would be reported
    // twice.
    if (regional->originAdsRect.Instance() != this) return;
    IsAudioShowAds = true;
    StartRoutine(PollIconSwitch());
    subscriptions += levelState->LevelStarted().Subscribe([this] { OnLevelStarted(); });
    subscriptions += levelState->LevelEnded().Subscribe([this] { OnLevelEnded(); });
    subscriptions += levelState->ChoiceStarted().Subscribe([this] { OnChoiceStarted(); });
    subscriptions += levelState->ChoiceFinished().Subscribe([this] { OnChoiceFinished(); });
}

void OriginAdsRect::OnDestroy() {
    // `regional` is still empty if the object goes away before Inject has run.
    if (regional) regional->originAdsRect.Release(*this);
}

engine::Routine OriginAdsRect::OpenBannerLater() {
    co_await engine::WaitRealSeconds(BANNER_DELAY_SECONDS);
    sdk->OpenAd(BANNER, {}, {});
}

engine::Routine OriginAdsRect::PollIconSwitch() {
    // An empty answer means the switch is not known yet. Six reads with five waits of 1.5 seconds
    // between them give it about 7.5 seconds; after that IsAudioShowAds keeps its value and the
    // icons stay as they are.
    for (int read = 1; read <= ICON_SWITCH_READS; ++read) {
        const std::string answer = sdk->CustomSwitch(ICON_SWITCH);
        if (!answer.empty()) {
            isGetCustomerSwitch = true;
            // Any answer other than "1" turns the icons off. The flag is set before the refresh
            // because the icons are to follow the new value.
            IsAudioShowAds = answer == "1";
            RefreshAdIcons();
            co_return;
        }
        if (read < ICON_SWITCH_READS) co_await engine::WaitRealSeconds(ICON_SWITCH_SECONDS);
    }
}

// The icons sit on reward buttons all over the game, hidden ones included; those of a
// scene loaded later read the switch when they are enabled.
void OriginAdsRect::RefreshAdIcons() {
    auto& scenes = GetEngine().Scenes();
    std::vector<engine::Ref<AdsIconEnable>> icons;
    // Index -1 stands for the persistent scene: with two scenes loaded the loop visits the
    // persistent one, then 0 and 1. All icons are collected before the first is refreshed, so the
    // search is over by the time their code runs.
    for (int i = -1; i < scenes.SceneCount(); ++i) {
        engine::Scene& scene = i < 0 ? scenes.PersistentScene() : scenes.GetSceneAt(i);
        for (auto* icon : scene.FindComponents<AdsIconEnable>(true)) icons.emplace_back(icon);
    }
    // Showing one icon may run code that changes the others.
    for (auto& ref : icons) {
        if (auto* icon = ref.Get()) icon->RefreshIcon();
    }
}

void OriginAdsRect::Update() {
    if (regional->originAdsRect.Instance() != this || !engine::InputSystem::Of(GetEngine()).GetKeyDown(engine::Key::Escape)) return;
    // The order decides who gets the back key: a placeholder advert first, then the publisher's
    // exit dialog, then the quit panel. Without this return one press would also open a dialog
    // while the advert is up.
    if (placeholders && placeholders->Top()) return;
    if (sdk->HasExitDialog()) {
        sdk->ShowExitDialog();
    } else if (auto* quit = quitScreen.Get()) {
        quit->OpenPanel();
    }
}

void OriginAdsRect::ShowAds_Portrait(const std::string& /*adsName*/, float rate) {
    // While the advert is up further calls do nothing, until HideAds clears the flag.
    if (loadMsgOpened || sdk->NoAds()) return;
    engine::Log::Game().info("ADManger =========> AD OpenLoadMsg");
    const engine::Vec2 screen = engine::InputSystem::Of(GetEngine()).ScreenSize();
    const int screenWidth = static_cast<int>(screen.x);
    const int screenHeight = static_cast<int>(screen.y);
    int w = screenWidth;
    const int h = screenHeight;
    const float aspect = static_cast<float>(h) / static_cast<float>(w);
    // On a screen wider than 16:9 portrait the square is sized from the width a 16:9 screen of
    // that height would have. At 1536 x 2048 that is 1152, so a rate of 0.7 gives a side of 766.
    // Centring below still uses the real width.
    if (aspect < screenRate169) w = static_cast<int>(std::lround(static_cast<float>(h) / screenRate169));
    // Taller screens have spare height, so the rate grows by the excess in aspect. At 1080 x 2400
    // the aspect is 2.22, a rate of 0.7 becomes about 1.14 and is clamped to 1, and the side is
    // 1040.
    if (rate < 1 && aspect > screenRate169) rate += aspect - screenRate169;
    const float r = std::clamp(rate, 0.0f, 1.0f);
    if (r < 0.2f) {
        engine::Log::Game().info("=========> AD OpenLoadMsg heightRate:{}, will not show", r);
        return;
    }
    // Single precision as the sizing was tuned: 0.7 of 1080 lands on 756 exactly.
    const float width = r * static_cast<float>(w);
    // The side loses 40 pixels as a margin. At 1080 x 1920 with a rate of 0.7, 756 becomes 716, x
    // is 182 and y is 1184, which leaves 20 pixels between y + size and the screen height.
    const int size = static_cast<int>(std::floor(width - 40.0f));
    const int x = (screenWidth - size) / 2;
    const int y = h - size - 20;
    sdk->OpenNativeAd(LOAD_MSG, size, size, x, y, screenWidth, screenHeight);
    loadMsgOpened = true;
}

void OriginAdsRect::ShowAds4_3(const std::string& /*adName*/) {
    sdk->OpenNativeAdInRect(ToScreenRect(realTrans.Get()), LOAD_MSG);
    // Shares the flag with ShowAds_Portrait, which therefore opens nothing over this advert until
    // HideAds is called.
    loadMsgOpened = true;
}

void OriginAdsRect::HideAds(const std::string& adName) {
    sdk->CloseAd(adName);
    loadMsgOpened = false;
}

void OriginAdsRect::PushVisible(bool visible) {
    // Acts on changes only: asking twice for the same state neither reopens nor closes the mini
    // video. Without adverts the flag stays untouched as well.
    if (visible == isPushItemOpen || sdk->NoAds()) return;
    isPushItemOpen = visible;
    if (visible) {
        sdk->OpenNativeAdInRectWhenReady(ToScreenRect(pushItem.Get()), MINI_VIDEO);
    } else {
        sdk->CloseAd(MINI_VIDEO);
    }
}

void OriginAdsRect::TjAdReadyPos(const std::string& place) { sdk->SendEvent("ad_video_ready", {{"ad_pos", place}}); }

void OriginAdsRect::OpenPlaqueAds(const std::string& name) {
    // The SDK decides by placement and one-based level number. The result is ignored, since
    // nothing is rewarded for a plaque advert.
    if (sdk->MayOpenInLevel(name, LevelNumber())) sdk->OpenAd(name, [](platform::AdResult, const platform::AdParameters&) {}, {});
}

void OriginAdsRect::GetGameParamInfo() {
    // The answer may come after the game's objects are gone, so the callback holds weak pointers
    // and does not capture `this`.
    std::weak_ptr<platform::IRegionalSdk> weakSdk = sdk;
    std::weak_ptr<RegionalEdition> weakRegional = regional;
    sdk->FetchGameConfig([weakSdk, weakRegional](bool success) {
        engine::Log::Game().info("GetGameParamInfo result = {}", success ? "True" : "False");
        auto sdk = weakSdk.lock();
        auto regional = weakRegional.lock();
        if (!success || !sdk || !regional) return;
        AdsName& settings = regional->adsName;
        const std::string status = sdk->ConfigValue("status");
        // Any other status leaves all the parameters at their present values.
        if (status != "2") return;
        // Values are taken in order; the first one that does not parse leaves the rest as they were.
        if (ParseInt(sdk->ConfigValue("jg"), settings.MoneyInterval) && ParseInt(sdk->ConfigValue("js"), settings.CustomerSpeedTime) &&
            ParseInt(sdk->ConfigValue("th"), settings.VipTime) && ParseFloat(sdk->ConfigValue("jgxs"), settings.PriceNum) &&
            ParseFloat(sdk->ConfigValue("sjxs"), settings.UpgradePriceNum)) {
            engine::Log::Game().info("{}, GetGameParamInfo MoneyInterval = {} , CustomerSpeedTime = {} , VipTime = {}", status,
                                     settings.MoneyInterval, settings.CustomerSpeedTime, settings.VipTime);
        }
    });
}

void OriginAdsRect::OnLevelStarted() {
    const int number = LevelNumber();
    engine::Log::Game().info("Level {} started", number);
    sdk->LevelStart(std::to_string(number));
}

void OriginAdsRect::OnLevelEnded() {
    const auto& result = levelState->levelResult();
    // A level can end without a result; then neither a finish nor a fail is reported.
    if (!result) return;
    const int number = LevelNumber();
    if (result->IsCompleted()) {
        engine::Log::Game().info("Level {} completed", number);
        sdk->LevelFinish(std::to_string(number), "1");
    } else {
        engine::Log::Game().info("Level {} failed", number);
        sdk->LevelFail(std::to_string(number), "0");
    }
}

void OriginAdsRect::OnChoiceStarted() { engine::Log::Game().info("Stage {} started", levelState->CurrentChoiceIndex() + 1); }

void OriginAdsRect::OnChoiceFinished() {
    const int stage = levelState->CurrentChoiceIndex() + 1;
    switch (levelState->CurrentChoiceOption()) {
    case story::OutcomeType::Good:
    case story::OutcomeType::Special:
        engine::Log::Game().info("Stage {} completed", stage);
        break;
    case story::OutcomeType::Bad:
        engine::Log::Game().info("Stage {} failed", stage);
        break;
    // Other outcomes are neither a pass nor a fail and write no line.
    default:
        break;
    }
}

// Level indices start at 0, the reported numbers at 1: index 0 is level 1.
int OriginAdsRect::LevelNumber() const { return levelState->CurrentLevelIndex() + 1; }

platform::ScreenRect OriginAdsRect::ToScreenRect(const engine::ui::RectTransform* rect) {
    // A missing rectangle gives an empty one at the origin instead of a crash.
    if (!rect) return {};
    // UI world space is the screen in pixels, so the corners are screen points already.
    const auto corners = rect->GetWorldCorners();
    // Taking the extremes makes the result independent of the order of the corners.
    float minX = corners[0].x, minY = corners[0].y, maxX = corners[0].x, maxY = corners[0].y;
    for (const auto& c : corners) {
        minX = std::min(minX, c.x);
        minY = std::min(minY, c.y);
        maxX = std::max(maxX, c.x);
        maxY = std::max(maxY, c.y);
    }
    // The size is rounded from the exact difference, not from the rounded edges: from 10.4 to 20.6
    // the width is 10, where rounded edges would give 11.
    return {static_cast<int>(std::lround(minX)), static_cast<int>(std::lround(minY)), static_cast<int>(std::lround(maxX - minX)),
            static_cast<int>(std::lround(maxY - minY))};
}

} // namespace monetisation
