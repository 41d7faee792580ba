/*
 * Drives the start, loading and rate-us screens with clicks and simulated frames and checks what
 * the player would see. Two fixtures extend the shared one: one adds a page book with a settable
 * count and the start screen with its neighbours, the other a link opener and the rate-us screen.
 * Stored values and the package's configuration steer the screens; results are read from the top
 * screen, the recorded requests and calls, the loaded scene names and the widgets themselves. Time
 * moves only when a test steps the engine, so fades and waits can be checked at exact moments.
 */
#include "MenusFixture.h"

#include "progress/ApplicationManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIGroup.h"
#include "album/AlbumRequest.h"
#include "screens/menus/IPageBook.h"
#include "screens/menus/LoadingScreenController.h"
#include "screens/menus/MenuBuilders.h"
#include "screens/menus/MenuLayout.h"
#include "screens/menus/RateUsStarter.h"
#include "platform/ILinkOpener.h"
#include "screens/menus/RateUsUIController.h"
#include "screens/menus/StartScreenTab.h"
#include "screens/menus/StartUIController.h"
#include "screens/ScreenManager.h"
#include "screens/ScreenReferenceNotLoadable.h"

#include <climits>

namespace menus_test {

namespace {

using story::LevelID;
using story::Story;

// Carries only an id; the screen itself is created separately, as Build does for the level select
// after making its link.
std::shared_ptr<screens::ScreenReference> Ref(const std::string& id) { return std::make_shared<screens::ScreenReferenceNotLoadable>(id, false); }

class FixedBook : public menus::IPageBook {
public:
    int CountUnlockedPagesAt(int levelIndex) const override {
        // Remembers the argument, so a test can tell which level index the start screen asked
        // about. The field is mutable because the interface method is const.
        asked = levelIndex;
        return pages;
    }
    int pages = 0;
    // Stays at -1 until the book has been asked.
    mutable int asked = -1;
};

// The loading cover and the start screen over the fixture's services.
struct StartFixture : MenusFixture {
    std::shared_ptr<FixedBook> book = std::make_shared<FixedBook>();
    menus::StartUIController* start = nullptr;
    RecordingScreen* album = nullptr;
    std::vector<std::string> events;

    // Has to run before a test pushes the start screen. The page book is bound first, so it can be
    // resolved when the screen is built, and the album link stays null unless withAlbum is set.
    void Build(bool withAlbum = false) {
        container->BindInstance<menus::IPageBook>(book);
        menus::StartScreenLinks links{Ref("LevelScreen"), Ref("LevelSelectScreen"), Ref("SettingsScreen"), nullptr};
        if (withAlbum) {
            album = &canvas->CreateChild("AlbumScreen").AddComponent<RecordingScreen>("AlbumScreen", false);
            links.album = Ref("AlbumScreen");
        }
        canvas->CreateChild("LevelSelectScreen").AddComponent<RecordingScreen>("LevelSelectScreen", false);
        start = &menus::BuildStartScreen(*canvas, links);
        Step(0);
    }
    engine::ui::Label& Header() const { return *start->m_header.Get(); }
    menus::StartScreenTab& Left() const { return *start->m_leftTab.Get(); }
    menus::StartScreenTab& Right() const { return *start->m_rightTab.Get(); }
};

TEST_F(StartFixture, FreshInstallLoadsThroughTheLoadingScreenToTheStartScreen) {
    package->SetInitializationProgress(0.5f);
    package->SetConfigValue("gameplay_speed", 1.5);
    package->SetConfigValue("gameplay_storyline", 1);
    package->SetConfigValue("gameplay_album", 0);
    Build();
    auto& loading = menus::BuildLoadingScreen(*canvas, Ref(menus::START_SCREEN_ID));
    // This reference can be asked whether its node still exists, which a plain C++ reference could
    // not answer once the loading screen has removed itself.
    engine::Ref<engine::Node> loadingNode(&loading.GetNode());
    // Records the top screen at the moment of the event, to show that the start screen is already
    // up when loading reports its end.
    auto sub = loading.m_onLoaded.Subscribe([this] { events.push_back("loaded, top " + TopScreen()); });
    auto* bar = loading.m_progressBar.Get();
    Run(1);
    // It waits for the publisher's package, showing its progress.
    EXPECT_EQ(bar->FillAmount(), 0.5f);
    EXPECT_TRUE(loadedScenes.empty());
    EXPECT_EQ(TopScreen(), "");
    EXPECT_EQ(loading.m_canvasGroup->Alpha(), 1.0f);

    package->SetInitializationProgress(1.0f);
    Run(1);
    EXPECT_EQ(application->GameSpeed(), 1.5f);
    // A fresh game starts the configured story line at the stored index 0.
    EXPECT_EQ(loadedScenes, (std::vector<std::string>{"ManiacEarlySpaceLate_0"}));
    EXPECT_EQ(loader->CurrentLevelID(), (LevelID{Story::ManiacEarlySpaceLate, 0}));
    EXPECT_EQ(events, (std::vector<std::string>{"loaded, top StartScreen"}));
    EXPECT_FALSE(loadingNode.IsAlive());
    // The level loaded at start-up shows no number; the album is off, so one tab leads to the level select.
    EXPECT_EQ(Header().Text(), "");
    EXPECT_FALSE(Left().GetNode().ActiveSelf());
    EXPECT_TRUE(Right().GetNode().ActiveSelf());
    EXPECT_EQ(Right().m_label->Text(), "Levels");
    EXPECT_FALSE(start->m_newPagesBadge->ActiveSelf());
    EXPECT_EQ(placement->calls, (std::vector<std::string>{"PushVisible(true)"}));

    Click(*Right().m_button);
    EXPECT_EQ(TopScreen(), "LevelSelectScreen");
    // The placement keeps appending, so the last entry is the call made on leaving the start
    // screen.
    EXPECT_EQ(placement->calls.back(), "PushVisible(false)");
    Run(1);
    screens->Pop();
    Run(1);

    // Start opens the level; once a level has started, the next level's number shows.
    Click(menus::START_SCREEN_ID + "/StartButton");
    EXPECT_EQ(TopScreen(), "LevelScreen");
    // Tells the state directly that a level has started, without playing one. The header stays
    // empty until the level changes.
    state->OnLevelStarted();
    EXPECT_EQ(Header().Text(), "");
    bool next = false;
    loader->TransitionNextLevel([&next] { next = true; });
    Run(1);
    ASSERT_TRUE(next);
    // The header counts from one: the transition leads from index 0 to index 1, which shows as 2.
    EXPECT_EQ(Header().Text(), "关卡 2");
}

TEST_F(StartFixture, ALevelChosenAfterStartUpShowsItsNumberSoThePlayerKnowsWhatStartPlays) {
    Build();
    LoadLevel({Story::ManiacLateSpaceEarly, 0});
    screens->Push(menus::START_SCREEN_ID);
    Run(1);
    EXPECT_EQ(Header().Text(), ""); // the level of the start-up
    // No level has been started here; changing from the start-up level to index 2 is enough to
    // bring up the number, 3.
    LoadLevelAfterUnload({Story::ManiacLateSpaceEarly, 2});
    Run(1);
    EXPECT_EQ(Header().Text(), "关卡 3");
}

// A start screen that exists only once it is loaded.
class LazyScreen : public screens::ScreenReference {
public:
    LazyScreen(engine::Node& parent, std::string id) : ScreenReference(std::move(id), false), parent(parent) {}
    bool IsLoaded() override { return instance.IsAlive(); }
    // Creates the screen and runs the callback before returning, so this load is synchronous. The
    // counter lets the test check that it happens exactly once.
    void Load(Callback callback) override {
        ++loads;
        instance = &parent.CreateChild(m_screenID).AddComponent<RecordingScreen>(m_screenID, false);
        if (callback) callback();
    }
    void Unload() override {}
    engine::Node& parent;
    engine::Ref<RecordingScreen> instance;
    int loads = 0;
};

TEST_F(StartFixture, TheLoadingScreenLoadsTheStartScreenWhenNeededAndFadesOutInATenthOfASecond) {
    auto lazy = std::make_shared<LazyScreen>(*canvas, menus::START_SCREEN_ID);
    auto& loading = menus::BuildLoadingScreen(*canvas, lazy);
    engine::Ref<engine::Node> node(&loading.GetNode());
    auto* group = loading.m_canvasGroup.Get();
    bool loaded = false;
    auto sub = loading.m_onLoaded.Subscribe([&loaded] { loaded = true; });
    // Steps of 1/32 s are exact in binary and short enough to sample the fade. Up to 64 of them,
    // two seconds, are allowed for loading.
    for (int i = 0; i < 64 && !loaded; ++i) Step(1.0 / 32);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(lazy->loads, 1);
    EXPECT_EQ(TopScreen(), menus::START_SCREEN_ID);
    // The fade starts in the frame of the hand-over and takes 0.1 s.
    EXPECT_LT(group->Alpha(), 1.0f);
    Step(1.0 / 32);
    Step(1.0 / 32);
    // The hand-over frame already counted 1/32 s, so two more make 0.09375 s, just short of the
    // 0.1 s fade: the cover is faint but still there.
    ASSERT_TRUE(node.IsAlive());
    EXPECT_GT(group->Alpha(), 0.0f);
    Step(1.0 / 32); // 0.125 s
    EXPECT_EQ(group->Alpha(), 0.0f);
    // Allows one more frame for the node to be destroyed after its alpha has reached zero.
    Step(1.0 / 32);
    EXPECT_FALSE(node.IsAlive());
}

TEST_F(StartFixture, TheFirstLevelIsTheLastPlayedStoryElseTheConfiguredOne) {
    struct Case {
        int lastPlayed;
        int storyline;
        int lastUnlocked;
        const char* scene;
    };
    // A lastPlayed of 0 lets the configured story line decide, while 2 selects GirlStory and wins
    // over the configured 1. lastUnlocked is the index within the chosen line, so {2, 1, 2} loads
    // GirlStory_2.
    const Case cases[] = {
        {0, 0, 0, "ManiacLateSpaceEarly_0"},
        {0, 2, 1, "ManiacEarlySpaceEarly_1"},
        {2, 1, 2, "GirlStory_2"},
        // A configured value outside the known ones plays the default story line.
        {0, 9, 1, "ManiacLateSpaceEarly_1"},
        {0, -1, 0, "ManiacLateSpaceEarly_0"},
    };
    for (const auto& c : cases) {
        store->SetInt("LastPlayedStory", c.lastPlayed);
        store->SetInt("LastUnlocked", c.lastUnlocked);
        package->SetConfigValue("gameplay_storyline", c.storyline);
        // Each case starts without a level, as after a fresh launch. The first pass has none to
        // unload.
        if (loader->IsLevelLoaded()) {
            bool gone = false;
            loader->UnloadLevel([&gone] { gone = true; });
            Run(1);
            ASSERT_TRUE(gone);
        }
        loadedScenes.clear();
        // A recording screen under the start screen's id is enough for the hand-over, so Build is
        // not needed here.
        auto& screenNode = canvas->CreateChild("Start").AddComponent<RecordingScreen>(menus::START_SCREEN_ID);
        menus::BuildLoadingScreen(*canvas, Ref(menus::START_SCREEN_ID));
        Run(1);
        EXPECT_EQ(loadedScenes, (std::vector<std::string>{c.scene})) << c.scene;
        EXPECT_EQ(TopScreen(), menus::START_SCREEN_ID);
        // Removed at once, so that the next pass can create a screen with the same id.
        engine.DestroyImmediate(screenNode.GetNode());
    }
}

TEST_F(StartFixture, WithTheAlbumOnTwoTabsAndTheBadgeForUnseenPages) {
    package->SetConfigValue("gameplay_album", 1);
    store->SetInt("LastUnlocked", 4);
    store->SetInt("LastSeenPagesCount", 2);
    // Three unlocked pages against two seen leave one unseen, which lights the badge.
    book->pages = 3;
    Build(true);
    LoadLevel({Story::ZubStory, 0});
    screens->Push(menus::START_SCREEN_ID);
    Run(1);
    EXPECT_TRUE(Left().GetNode().ActiveSelf());
    EXPECT_EQ(Left().m_label->Text(), "Levels");
    EXPECT_EQ(Right().m_label->Text(), "Album");
    // The pages are counted for the stored last unlocked index, 4, not for the loaded level, whose
    // index is 0.
    EXPECT_EQ(book->asked, 4);
    EXPECT_TRUE(start->m_newPagesBadge->ActiveSelf());

    Click(*Right().m_button);
    ASSERT_EQ(album->requests.size(), 1u);
    auto request = std::dynamic_pointer_cast<album::AlbumRequest>(album->requests[0]);
    ASSERT_NE(request, nullptr);
    // The request carries the old count, 2, so the album can tell which pages are new, while the
    // store already holds the new count, 3.
    EXPECT_EQ(request->ShakePagesAfter, 2);
    EXPECT_EQ(store->GetInt("LastSeenPagesCount"), 3);
    // Input is cut off as soon as the click is handled, before the transition to the album has
    // run.
    EXPECT_FALSE(start->m_canvasGroup->Interactable());
    // Once the album is up the start screen remembers the level, to load it again should it be gone.
    EXPECT_EQ(start->MemorizedLevelID(), LevelID::None);
    Run(1);
    EXPECT_EQ(start->MemorizedLevelID(), (LevelID{Story::ZubStory, 0}));

    // Seen pages leave no badge; daily gifts never show it and shake nothing.
    screens->Pop();
    Run(1);
    EXPECT_FALSE(start->m_newPagesBadge->ActiveSelf());
    // Five pages against the three now seen would light the badge again if the daily gifts were
    // off.
    book->pages = 5;
    package->SetConfigValue("gameplay_daily_gifts", 1);
    // Takes the start screen down, so that the push below shows it afresh with the new values.
    screens->Pop();
    Run(1);
    screens->Push(menus::START_SCREEN_ID);
    Run(1);
    EXPECT_FALSE(start->m_newPagesBadge->ActiveSelf());
    Click(*Right().m_button);
    ASSERT_EQ(album->requests.size(), 2u);
    // No page count exceeds INT_MAX, so no page comes after it and none is shaken.
    EXPECT_EQ(std::dynamic_pointer_cast<album::AlbumRequest>(album->requests[1])->ShakePagesAfter, INT_MAX);
}

TEST_F(StartFixture, AlbumAfterCompletionStaysLockedUntilTheGameIsCompleted) {
    package->SetConfigValue("gameplay_album", 1);
    package->SetConfigValue("gameplay_album_after_completion", 1);
    // None of these pages is stored as seen, so the missing badge below comes from the lock and
    // not from a lack of new pages.
    book->pages = 3;
    Build(true);
    LoadLevel({Story::ZubStory, 0});
    screens->Push(menus::START_SCREEN_ID);
    Run(1);
    EXPECT_FALSE(Left().GetNode().ActiveSelf());
    EXPECT_EQ(Right().m_label->Text(), "Levels");
    EXPECT_FALSE(start->m_newPagesBadge->ActiveSelf());
    // Set while the screen is up; the pop and push below show it again, and the tabs then follow
    // the flag.
    store->SetInt("GameCompleted", 1);
    screens->Pop();
    Run(1);
    screens->Push(menus::START_SCREEN_ID);
    Run(1);
    EXPECT_TRUE(Left().GetNode().ActiveSelf());
    EXPECT_EQ(Right().m_label->Text(), "Album");
}

TEST_F(StartFixture, ShownWithoutALevelItLoadsTheOneOfItsLastAlbumVisit) {
    package->SetConfigValue("gameplay_album", 1);
    Build(true);
    LoadLevel({Story::GirlStory, 2});
    screens->Push(menus::START_SCREEN_ID);
    Run(1);
    Click(*Right().m_button);
    // Lets the album finish opening, since only then does the start screen remember the level to
    // come back to.
    Run(1);
    EXPECT_EQ(TopScreen(), "AlbumScreen");
    // The album unloads the level to make room for its pages.
    bool gone = false;
    loader->UnloadLevel([&gone] { gone = true; });
    Run(1);
    ASSERT_TRUE(gone);
    // Cleared so that the list holds only what the return from the album loads.
    loadedScenes.clear();
    screens->Pop();
    Run(1);
    EXPECT_EQ(loadedScenes, (std::vector<std::string>{"GirlStory_2"}));
    Click(menus::START_SCREEN_ID + "/SettingsButton");
    EXPECT_EQ(TopScreen(), "SettingsScreen");
}

TEST_F(StartFixture, TheStartCaptionPulses) {
    Build();
    LoadLevel({Story::ZubStory, 0});
    screens->Push(menus::START_SCREEN_ID);
    auto& label = *start->m_startLabel.Get();
    // Four frames of 0.125 s make exactly half a second. The caption grows for one half second and
    // shrinks for the next, so the samples at 0.5, 1.0 and 1.5 s meet it at full size, at rest and
    // at full size again.
    Run(0.5, 0.125);
    EXPECT_NEAR(label.transform.localScale.x, 1.05f, 1e-4f);
    Run(0.5, 0.125);
    EXPECT_NEAR(label.transform.localScale.x, 1.0f, 1e-4f);
    Run(0.5, 0.125);
    EXPECT_NEAR(label.transform.localScale.x, 1.05f, 1e-4f);
}

struct RateUsFixture : MenusFixture {
    menus::RateUsUIController* rate = nullptr;
    std::shared_ptr<platform::LocalLinkOpener> links = std::make_shared<platform::LocalLinkOpener>();
    RateUsFixture() {
        // Bound before the screen is built, so that the screen can resolve it.
        container->Bind<platform::ILinkOpener>().FromInstance(links);
        rate = &menus::BuildRateUsScreen(*canvas);
        rate->m_storeDetailsAddress = "https://store.example.com/details?id=";
        rate->m_applicationId = "com.example.stories";
        Step(0);
    }
    const std::string root = menus::RATE_US_SCREEN_ID + "/";
};

TEST_F(RateUsFixture, FourStarsOrMoreOpenTheStorePageAndTheExitWaitsThreeSeconds) {
    // Three and four lie on either side of the threshold. Both passes use the same screen, link
    // opener and progress, so state carries over from the first to the second.
    for (int stars : {3, 4}) {
        // The opener's list grows over both passes; remembering its size lets each pass compare
        // only the links it added itself.
        const auto before = links->Opened().size();
        screens->Push(menus::RATE_US_SCREEN_ID);
        Step();
        auto& exit = ButtonAt(root + "ExitButton");
        Run(2.5); // 2.75 s after the show
        EXPECT_FALSE(exit.IsInteractable());
        // Brings the total to 0.25 + 2.5 + 0.25 = 3 s, the end of the wait.
        Run(0.25);
        EXPECT_TRUE(exit.IsInteractable());
        // Checked in the first pass only, when no star has been chosen yet on this screen.
        if (stars == 3) {
            EXPECT_FALSE(ButtonAt(root + "SubmitButton").IsInteractable());
        }
        Click(root + "Star" + std::to_string(stars));
        EXPECT_TRUE(ButtonAt(root + "SubmitButton").IsInteractable());
        for (int n = 1; n <= 5; ++n) {
            // Star n sits at position n - 1. With three chosen, stars 1 to 3 show the active
            // sprite and 4 and 5 the inactive one.
            EXPECT_EQ(rate->m_stars[n - 1]->GetSprite(), n <= stars ? rate->m_activeSprite : rate->m_inactiveSprite) << n;
        }
        Click(root + "SubmitButton");
        Run(1);
        EXPECT_EQ(TopScreen(), "");
        const std::vector<std::string> opened(links->Opened().begin() + static_cast<std::ptrdiff_t>(before), links->Opened().end());
        // Three stars must open nothing; four must open exactly one link.
        EXPECT_EQ(opened, stars > 3 ? std::vector<std::string>{rate->GooglePlayLink()} : std::vector<std::string>{}) << stars;
        EXPECT_TRUE(progress->RatedUs()) << "a submitted rating is stored";
    }
}

TEST_F(RateUsFixture, TheStarterAsksThePackageFirst) {
    auto& starter = menus::BuildRateUsStarter(*canvas, Ref(menus::RATE_US_SCREEN_ID));
    Step(0);
    starter.TryShowRateUs();
    Step();
    // Without a positive answer the package is asked, which leaves one recorded call, but the
    // screen stays down.
    EXPECT_EQ(TopScreen(), "");
    EXPECT_EQ(package->CallsNamed("ShowCustomRatePopup").size(), 1u);
    package->SetRatePopupAnswer(true);
    // The same request now gets a positive answer, and the rate-us screen comes up.
    starter.TryShowRateUs();
    Step();
    EXPECT_EQ(TopScreen(), menus::RATE_US_SCREEN_ID);
}

} // namespace

} // namespace menus_test
