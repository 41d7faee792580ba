/*
 * Checks the settings screen by pushing and popping it on a ScreenManager and comparing what
 * reaches the recorders for the SDK, the advertising package and the advert placement. The fixture
 * binds its services into a container and gives that to the engine before MakeScreen builds the
 * controller. A push leads to BeforeShow through the PreShow event, a pop to AfterHide through
 * PostHide, and the toggles report back through ValueChanged. Tests cover the channel-dependent
 * buttons, the stored switches and the advert handling with no placement bound.
 */
#include "screens/IRegionalAdPlacement.h"
#include "screens/ScreenBehaviour.h"
#include "screens/ScreenManager.h"
#include "screens/settings/SettingsUIController.h"

#include "UiScene.h"

#include "progress/LevelState.h"
#include "progress/UserSettings.h"
#include "engine/di/Container.h"
#include "engine/input/Input.h"
#include "engine/store/MemorySettingsStore.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "monetisation/OriginAdsRect.h"
#include "monetisation/RegionalEdition.h"
#include "platform/RecordingAdvertisingPackage.h"
#include "platform/RecordingRegionalSdk.h"
#include "story/LevelLoader.h"
#include "story/LevelProvider.h"

#include <gtest/gtest.h>

using namespace screens;
using namespace engine;

namespace {

// Writes its calls as text into one list, so a test can compare their order across the methods as
// well as their arguments.
class RecordingAdPlacement : public IRegionalAdPlacement {
public:
    void PushVisible(bool visible) override { calls.push_back(std::string("PushVisible(") + (visible ? "true" : "false") + ")"); }
    void ShowAds_Portrait(const std::string& adsName, float rate) override {
        // std::to_string gives six decimals, so 0.7 becomes "0.700000" and the first three
        // characters leave "0.7". This suits rates below 10 with one decimal; 12.5 would be cut to
        // "12.".
        calls.push_back("ShowAds_Portrait(" + adsName + ", " + std::to_string(rate).substr(0, 3) + ")");
    }
    void HideAds(const std::string& adName) override { calls.push_back("HideAds(" + adName + ")"); }
    std::vector<std::string> calls;
};

class SettingsScreenTest : public ::testing::Test {
protected:
    SettingsScreenTest() {
        container->BindInstance<app::IUserSettings>(settings);
        container->BindInstance<platform::IRegionalSdk>(sdk);
        container->BindInstance<platform::IAdvertisingPackage>(package);
        container->BindInstance<IRegionalAdPlacement>(placement);
        container->BindInstance<monetisation::RegionalEdition>(regional);
        container->Bind<ScreenManager>().FromInstance(screens);
        engine.SetInjector(container);
        sdk->SetConfigValue("Email", "help@example.com");
    }

    Node& Persistent(const std::string& name) { return engine.Scenes().PersistentScene().CreateNode(name); }

    // The screen as its scene data makes it: it registers, then stays inactive until shown.
    SettingsUIController& MakeScreen() {
        auto& node = ui.FullScreen("Settings").GetNode();
        auto& screen = node.AddComponent<ScreenBehaviour>("settings");
        auto& controller = node.AddComponent<SettingsUIController>();
        // The click points used later depend on these places: Vibro covers x 100 to 300 and y 1000
        // to 1100, Music the same x and y 800 to 900.
        auto& vibro = ui.Picture(node, "Vibro", 100, 1000, 200, 100).GetNode().AddComponent<ui::Toggle>();
        auto& music = ui.Picture(node, "Music", 100, 800, 200, 100).GetNode().AddComponent<ui::Toggle>();
        controller.m_vibroToggle = Ref<ui::Toggle>(&vibro);
        controller.m_musicToggle = Ref<ui::Toggle>(&music);
        controller.QQ = Ref<Node>(&node.CreateChild("QQ"));
        controller.Mail = Ref<Node>(&node.CreateChild("Mail"));
        controller.moreGame = Ref<Node>(&node.CreateChild("MoreGame"));
        controller.GMAds = Ref<Node>(&node.CreateChild("GM"));
        controller.txt_Mail = Ref<ui::Label>(&controller.Mail->CreateChild("Text").AddComponent<ui::Label>());
        // Screen events and toggle changes reach the controller through these lambdas. They hold
        // it by reference, so they must not run once its node is gone.
        subscriptions += screen.PreShow().Subscribe([&controller] { controller.BeforeShow(); });
        subscriptions += screen.PostHide().Subscribe([&controller] { controller.AfterHide(); });
        subscriptions += vibro.ValueChanged.Subscribe([&controller](bool on) { controller.SetVibro(on); });
        subscriptions += music.ValueChanged.Subscribe([&controller](bool on) { controller.SetMusic(on); });
        // Deactivated last, when the components and references are in place, so the first push
        // finds a finished screen.
        node.SetActive(false);
        return controller;
    }

    // The engine comes first because ui is built from it. Members are destroyed in reverse, so the
    // subscriptions go before the engine whose nodes they refer to.
    Engine engine;
    UiScene ui{engine};
    std::shared_ptr<Container> container = std::make_shared<Container>();
    std::shared_ptr<screens::ScreenManager> screens = std::make_shared<screens::ScreenManager>();
    std::shared_ptr<MemorySettingsStore> store = std::make_shared<MemorySettingsStore>();
    std::shared_ptr<app::UserSettings> settings = std::make_shared<app::UserSettings>(store);
    std::shared_ptr<platform::RecordingRegionalSdk> sdk = std::make_shared<platform::RecordingRegionalSdk>();
    std::shared_ptr<platform::RecordingAdvertisingPackage> package = std::make_shared<platform::RecordingAdvertisingPackage>();
    std::shared_ptr<RecordingAdPlacement> placement = std::make_shared<RecordingAdPlacement>();
    SubscriptionBag subscriptions;
    std::shared_ptr<monetisation::RegionalEdition> regional = std::make_shared<monetisation::RegionalEdition>();
};

// One screen is shown again for each case, so a button switched on by one case must be switched
// off by a later one. QQ and moreGame go together for oppo, Mail shows for vivo, and GMAds follows
// isTest.
TEST_F(SettingsScreenTest, ThePublisherLinksFollowTheChannelAndTheServiceButtonTheTestMode) {
    struct Case {
        std::string channel;
        bool testMode;
        bool qqAndMoreGames, mail, service;
    };
    const Case cases[] = {
        {"oppo", false, true, false, false},
        {"vivo", true, false, true, true},
        {"huawei", false, false, false, false},
        {"", true, false, false, true},
    };
    auto& controller = MakeScreen();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.channel);
        sdk->SetChannelName(c.channel);
        regional->adsName.isTest = c.testMode;
        screens->Push("settings", {});
        EXPECT_EQ(controller.QQ->ActiveSelf(), c.qqAndMoreGames);
        EXPECT_EQ(controller.moreGame->ActiveSelf(), c.qqAndMoreGames);
        EXPECT_EQ(controller.Mail->ActiveSelf(), c.mail);
        EXPECT_EQ(controller.GMAds->ActiveSelf(), c.service);
        // The label is filled from the "Email" value even when the Mail node is hidden, as in the
        // oppo case.
        EXPECT_EQ(controller.txt_Mail->Text(), "help@example.com");
        screens->Pop();
    }
}

TEST_F(SettingsScreenTest, TheSwitchesShowAndStoreTheSettingsAndTheAdvertsMakeRoomForThePopup) {
    settings->VibroEnabled(false);
    settings->MusicEnabled(true);
    auto& controller = MakeScreen();
    std::vector<bool> vibroShown;
    subscriptions += controller.m_vibroToggle->ValueChanged.Subscribe([&](bool on) { vibroShown.push_back(on); });

    screens->Push("settings", {});
    EXPECT_FALSE(controller.m_vibroToggle->IsOn());
    EXPECT_TRUE(controller.m_musicToggle->IsOn());
    // Vibro is off both in the settings and on the new toggle, yet one event with false is
    // expected: showing the screen notifies listeners even when the value stays the same.
    EXPECT_EQ(vibroShown, (std::vector<bool>{false})) << "raised although the toggle did not change";
    EXPECT_EQ(placement->calls, (std::vector<std::string>{"PushVisible(false)", "ShowAds_Portrait(load_msg, 0.7)"}));

    // The points are the centres of the toggles: 100 + 200 / 2 = 200 across, 1000 + 100 / 2 = 1050
    // and 800 + 100 / 2 = 850 up. One step of zero length handles both clicks.
    Input::Click({200, 1050});
    Input::Click({200, 850});
    engine.Step(0);
    EXPECT_TRUE(settings->VibroEnabled());
    EXPECT_FALSE(settings->MusicEnabled());
    // The default of -1 tells a missing key apart from a stored 0 or 1.
    EXPECT_EQ(store->GetInt("VibroState", -1), 1);

    placement->calls.clear();
    screens->Pop();
    EXPECT_EQ(placement->calls, (std::vector<std::string>{"PushVisible(true)", "HideAds(load_msg)"}));

    // The buttons reach the publisher's pages, its no-advert flag and the consent.
    sdk->ClearCalls();
    controller.OpenMoreGame();
    controller.Yinsi();
    controller.UserXy();
    controller.RemoveAds();
    EXPECT_EQ(sdk->CallTexts(),
              (std::vector<std::string>{"OpenMoreGames()", "OpenPrivacyPolicy()", "OpenUserAgreement()", "SetNoAds(true)"}));
    EXPECT_TRUE(sdk->NoAds());
    controller.RevokeGDPR();
    EXPECT_EQ(package->CallTexts(), (std::vector<std::string>{"RevokeConsent()"}));
}

TEST_F(SettingsScreenTest, WithoutABoundPlacementTheRegionalCoordinatorOfTheRunMakesRoom) {
    // The new container repeats the fixture's bindings except IRegionalAdPlacement, and becomes
    // the injector before the screen is made. The fixture's placement still exists, so an entry in
    // its list would mean the old container was used.
    container = std::make_shared<Container>();
    container->BindInstance<app::IUserSettings>(settings);
    container->BindInstance<platform::IRegionalSdk>(sdk);
    container->BindInstance<platform::IAdvertisingPackage>(package);
    container->BindInstance<monetisation::RegionalEdition>(regional);
    container->Bind<ScreenManager>().FromInstance(screens);
    engine.SetInjector(container);
    MakeScreen();
    screens->Push("settings", {});
    screens->Pop();
    EXPECT_TRUE(placement->calls.empty());
    EXPECT_EQ(sdk->CountOf("OpenNativeAd"), 0u) << "an edition without the coordinator shows no advert";

    auto levels = std::make_shared<story::LevelLoader>(std::make_shared<story::LevelProvider>(story::LevelProvider::Sequences{}), engine.Scenes());
    container->BindInstance<app::ILevelState>(std::make_shared<app::LevelState>(levels));
    // The coordinator is added after the screen was built and shown once, so the second showing
    // passes only if its earlier absence was not remembered.
    Persistent("Adverts").AddComponent<monetisation::OriginAdsRect>();
    sdk->ClearCalls();
    screens->Push("settings", {});
    EXPECT_EQ(sdk->CallsNamed("OpenNativeAd").size(), 1u);
    screens->Pop();
    const auto closed = sdk->CallsNamed("CloseAd");
    // Stops the test before back() is called on an empty list. Just the last close is compared, so
    // earlier CloseAd calls are allowed.
    ASSERT_FALSE(closed.empty());
    EXPECT_EQ(closed.back().args, (std::vector<std::string>{"load_msg"}));
}

} // namespace
