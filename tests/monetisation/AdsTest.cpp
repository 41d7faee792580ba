/*
 * Checks how rewarded and interstitial adverts look to the code that waits for them, along with
 * the buttons and icons that depend on advert availability. The fixture binds recording services
 * into a container, loads one scene and wires the advert component to an error screen and an input
 * blocker. Tests start a coroutine on a host component, advance the engine by hand and read the
 * recorded calls. Time moves only through Step, so the step sizes are part of what is being
 * checked.
 */
#include "monetisation/AdsIconEnable.h"
#include "monetisation/ButtonAdsReady.h"
#include "monetisation/OriginAdsRect.h"
#include "monetisation/SkipAds.h"
#include "monetisation/TorvaneAds.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/di/Container.h"
#include "engine/tween/Tweens.h"
#include "platform/RecordingAdvertisingPackage.h"
#include "platform/RecordingRegionalSdk.h"
#include "screens/ScreenBehaviour.h"
#include "screens/ScreenManager.h"
#include "screens/ScreenReference.h"

#include <gtest/gtest.h>

using namespace monetisation;

namespace {

// A screen that is always there.
class ResidentReference : public screens::ScreenReference {
public:
    explicit ResidentReference(std::string id) : ScreenReference(std::move(id), false) {}
    bool IsLoaded() override { return true; }
    // Calls back before returning, so a caller never waits a frame for this screen. An empty
    // callback is allowed.
    void Load(Callback callback) override {
        if (callback) callback();
    }
    void Unload() override {}
};

// Exists to own the routines the tests start, apart from the advert component that those routines
// wait on.
struct Host : engine::Component {};

struct AdsFixture : ::testing::Test {
    // Declared first and therefore destroyed last, after the services and the subscription below
    // it.
    engine::Engine engine;
    std::shared_ptr<platform::RecordingAdvertisingPackage> package = std::make_shared<platform::RecordingAdvertisingPackage>();
    std::shared_ptr<platform::RecordingRegionalSdk> sdk = std::make_shared<platform::RecordingRegionalSdk>();
    std::shared_ptr<engine::Container> container = std::make_shared<engine::Container>();
    std::shared_ptr<screens::ScreenManager> screens = std::make_shared<screens::ScreenManager>();
    engine::Scene* scene = nullptr;
    TorvaneAds* ads = nullptr;
    engine::Node* blocker = nullptr;
    Host* host = nullptr;
    screens::RequestPtr errorRequest;
    // Its handler writes to errorRequest through the captured fixture, so it is declared after
    // that member and destroyed before it.
    engine::Subscription onError;

    AdsFixture() {
        container->Bind<platform::IAdvertisingPackage>().FromInstance(package);
        container->Bind<platform::IRegionalSdk>().FromInstance(sdk);
        container->Bind<screens::ScreenManager>().FromInstance(screens);
    engine.SetInjector(container);
        engine.Scenes().AddToBuild("Main", {});
        // The load is asynchronous: the scene is taken from the operation after a step has been
        // run.
        auto op = engine.Scenes().LoadSceneAsync(0);
        engine.Step(0.25);
        scene = op->GetScene();
        auto& errorNode = scene->CreateNode("AdError");
        auto& error = errorNode.AddComponent<screens::ScreenBehaviour>("AdError");
        onError = error.Requested().Subscribe([this](screens::RequestPtr r) { errorRequest = r; });
        blocker = &scene->CreateNode("Blocker");
        blocker->SetActive(false);
        ads = &scene->CreateNode("Ads").AddComponent<TorvaneAds>();
        // Uses the same id as the ScreenBehaviour above, whose Requested signal hands the test the
        // request it later resolves.
        ads->m_errorScreen = std::make_shared<ResidentReference>("AdError");
        ads->m_inputBlocker = engine::Ref<engine::Node>(blocker);
        host = &scene->CreateNode("Host").AddComponent<Host>();
    }

    // Runs PlayReward the way a caller does, and counts the frames until it ends.
    engine::RoutineHandle Reward(bool& done) {
        // The lambda captures nothing and takes what it needs as parameters, because the closure
        // is a temporary that is gone once the routine first suspends, while parameters live in
        // the coroutine frame. They are references, so the caller's flag must outlive the routine.
        return host->StartRoutine([](IAdsSupplier& s, bool& d) -> engine::Routine {
            co_await s.PlayReward("ad_rewarded_revive");
            d = true;
        }(*ads, done));
    }
};

} // namespace

TEST_F(AdsFixture, RewardAvailableAtOnceEndsAtTheFirstResumption) {
    bool done = false;
    (void)Reward(done);
    EXPECT_FALSE(done);
    EXPECT_FALSE(blocker->ActiveSelf()); // the request has ended already
    // Even a reward that is there at once does not finish the awaiting routine inside the starting
    // call; it needs one more step to resume.
    engine.Step(0.25);
    EXPECT_TRUE(done);
    EXPECT_FALSE(ads->WasRewardSkipped());
}

TEST_F(AdsFixture, RewardAsksTenTimesHalfASecondApartOnRealTime) {
    package->SetRewardedAvailable("ad_rewarded_revive", false);
    engine.SetTimeScale(0); // a paused game does not hold the request up
    bool done = false;
    (void)Reward(done);
    EXPECT_TRUE(blocker->ActiveSelf());
    // The first check runs as the routine starts, so eight half-second steps bring the count to 1
    // + 8 = 9. Changing availability after that leaves exactly the tenth check to find the advert.
    for (int i = 0; i < 8; ++i) engine.Step(0.5);
    EXPECT_EQ(package->CountOf("IsRewardedVideoAvailable"), 9u);
    package->SetRewardedAvailable("ad_rewarded_revive", true); // the tenth check finds one
    engine.Step(0.5);
    EXPECT_EQ(package->CountOf("IsRewardedVideoAvailable"), 10u);
    EXPECT_FALSE(blocker->ActiveSelf());
    // The blocker went off with the successful check, one step before the waiting caller resumes
    // here.
    engine.Step(0.5);
    EXPECT_TRUE(done);
    EXPECT_FALSE(ads->WasRewardSkipped());
    EXPECT_EQ(errorRequest, nullptr);
}

TEST_F(AdsFixture, NoRewardPushesTheErrorScreenAndEndsSkippedOnceItIsDismissed) {
    package->SetRewardedAvailable("ad_rewarded_revive", false);
    bool done = false;
    (void)Reward(done);
    // One check at the start and nine more on the steps make ten. The tenth step adds no check,
    // and by its end the error screen has been requested.
    for (int i = 0; i < 10; ++i) engine.Step(0.5);
    EXPECT_EQ(package->CountOf("IsRewardedVideoAvailable"), 10u);
    ASSERT_NE(errorRequest, nullptr);
    EXPECT_EQ(screens->GetTopScreen(), "AdError");
    EXPECT_FALSE(blocker->ActiveSelf());
    // The routine stays suspended for as long as the error request is open, so time alone does not
    // end it. Resolving the request does, on the following step, and the reward then counts as
    // skipped.
    engine.Step(0.5);
    EXPECT_FALSE(done);
    errorRequest->Resolve();
    engine.Step(0.5);
    EXPECT_TRUE(done);
    EXPECT_TRUE(ads->WasRewardSkipped());
}

TEST_F(AdsFixture, InterstitialCallbackRunsBeforeTheCallReturns) {
    int calls = 0;
    ads->PlayInterstitial("ad_interstitial_gameOver", [&] { ++calls; });
    EXPECT_EQ(calls, 1);
    // A null callback is accepted and simply not called.
    ads->PlayInterstitial("ad_interstitial_gameOver", nullptr);
    bool done = false;
    (void)host->StartRoutine([](IAdsSupplier& s, bool& d) -> engine::Routine {
        // The overload without a callback is awaitable. Like the reward, it resumes its caller on
        // the next step rather than within the same call.
        co_await s.PlayInterstitial(std::string("ad_interstitial_afterChoice"));
        d = true;
    }(*ads, done));
    EXPECT_FALSE(done);
    engine.Step(0.25);
    EXPECT_TRUE(done);
}

TEST_F(AdsFixture, SkipAdsGrantsAfterASecondOfGameTime) {
    SkipAds skip;
    bool done = false;
    (void)host->StartRoutine([](IAdsSupplier& s, bool& d) -> engine::Routine {
        co_await s.PlayReward("x");
        d = true;
    }(skip, done));
    // 0.5 + 0.25 = 0.75 seconds is still too early; the next quarter reaches 1.0 and ends the
    // wait.
    engine.Step(0.5);
    engine.Step(0.25);
    EXPECT_FALSE(done);
    engine.Step(0.25);
    EXPECT_TRUE(done);
    EXPECT_FALSE(skip.WasRewardSkipped());
}

TEST_F(AdsFixture, ReadyButtonsShowThemselvesOnlyWhileTheirPlacementIsReady) {
    sdk->SetReady("sign_mfzs", false);
    sdk->SetReady("gift_mfzs", false);
    auto& sign = scene->CreateNode("sign");
    // The node is switched off before the component is added, so that AdsPlace is filled in before
    // the button wakes and looks up its placement.
    sign.SetActive(false);
    sign.AddComponent<ButtonAdsReady>().AdsPlace = "sign_mfzs";
    auto& gift = scene->CreateNode("gift");
    gift.SetActive(false);
    gift.AddComponent<ButtonAdsReady>().AdsPlace = "gift_mfzs";
    sign.SetActive(true);
    gift.SetActive(true);
    EXPECT_FALSE(sign.ActiveSelf());
    EXPECT_FALSE(gift.ActiveSelf());
    sdk->SetReady("sign_mfzs", true);
    sdk->SetReady("gift_mfzs", true);
    engine.SetTimeScale(0); // the second look runs on real time
    // Seven quarters make 1.75 seconds, just short of the second look. The two steps that follow
    // pass the two-second mark and leave a frame for the result to show.
    for (int i = 0; i < 7; ++i) engine.Step(0.25);
    EXPECT_FALSE(sign.ActiveSelf());
    engine.Step(0.25);
    engine.Step(0.25);
    EXPECT_TRUE(sign.ActiveSelf());
    EXPECT_FALSE(gift.ActiveSelf()); // no second look for other placements
    // Reported by the second look, and again by the button waking up on being shown.
    const auto events = sdk->CallsNamed("SendEvent");
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].ToString(), "SendEvent(ad_video_ready, ad_pos=sign_mfzs)");
    EXPECT_EQ(events[1], events[0]);
}

// The switch itself belongs to the advert coordinator (OriginAdsRectTest).
TEST_F(AdsFixture, AdvertIconsStayShownInAGameWithoutTheRegionalEdition) {
    auto& iconNode = scene->CreateNode("icon");
    auto& icon = iconNode.AddComponent<AdsIconEnable>();
    // Hidden by hand first, so that being shown afterwards can only come from RefreshIcon. The
    // fixture's container has no RegionalEdition bound.
    iconNode.SetActive(false);
    icon.RefreshIcon();
    EXPECT_TRUE(iconNode.ActiveSelf());
}
