#include "GameFixture.h"

#include "engine/audio/AudioSource.h"
#include "meta/SoundsManager.h"

#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "monetisation/AdsIconEnable.h"
#include "monetisation/OriginAdsRect.h"
#include "monetisation/RegionalEdition.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIGroup.h"
#include "regional/QuitScreen.h"
#include "progress/ILevelState.h"
#include "screens/ScreenManager.h"
#include "story/ILevelLoader.h"
#include "tests/support/LogCapture.h"

#include <algorithm>
#include <functional>
#include <optional>

#include <gtest/gtest.h>

using namespace game_test;

namespace {

bool HasPrefix(const std::vector<std::string>& texts, const std::string& prefix) {
    for (const auto& t : texts) {
        if (t.rfind(prefix, 0) == 0) return true;
    }
    return false;
}

// Waits for a button and clicks it; stars that show up meanwhile are tapped too.
void Press(GameFixture& f, const std::string& caption, bool collectStars = true) {
    ASSERT_TRUE(f.RunUntil(
        [&] {
            if (collectStars) {
                for (const auto& b : f.Screen().buttons) {
                    if (b.star > 0) engine::Input::Click(b.center);
                }
            }
            return f.Button(caption).has_value();
        },
        30))
        << "no \"" << caption << "\" on " << f.TopScreen();
    f.Click(caption);
}

// Starts level 1 from the start screen and picks the options that win it, the
// stars left to pass: the win screen comes next.
void PlayLevelOneToItsWin(GameFixture& f) {
    f.Click("Start");
    Press(f, "Run for the door", false);
    Press(f, "Hide under the bed", false);
}

} // namespace

TEST(GameFlow, AFreshInstallPlaysLevelOneAndContinuesIntoLevelTwo) {
    GameFixture f;
    f.Boot();
    ASSERT_TRUE(f.RunUntil([&] { return f.TopScreen() == "StartScreen" && f.Button("Start"); }, 10)) << f.TopScreen();
    EXPECT_FALSE(HasPrefix(f.Screen().texts, "Level")); // the header waits for the first level
    EXPECT_TRUE(f.Button("Album"));                    // the album has its own tab
    const int coins = f.store->GetInt("Panelo_zub_coin", -1);

    f.Click("Start");
    Press(f, "Run for the door");   // good: the chase goes on
    Press(f, "Hide under the bed");    // special: hidden under the bed
    Press(f, "Next +100");
    ASSERT_TRUE(f.RunUntil([&] { return f.TopScreen() == "StartScreen" && HasPrefix(f.Screen().texts, "Level 2"); }, 10));
    EXPECT_EQ(f.store->GetInt("Panelo_zub_coin", -1), coins + 100);
    EXPECT_EQ(f.store->GetInt("LastUnlocked"), 1);
    EXPECT_EQ(f.store->GetInt("LastPlayedStory"), static_cast<int>(story::Story::ManiacLateSpaceEarly));
    EXPECT_GT(f.store->GetInt("TotalLevlStars"), 0); // stars tapped on the way were kept
    EXPECT_GE(f.package->CountOf("LevelCompleted"), 1u);
}

TEST(GameFlow, TwoGamesRunSideBySideInOneProcessEachOnItsOwnEngineAndStore) {
    GameFixture a;
    GameFixture b;
    a.Boot();
    b.Boot();
    auto started = [](GameFixture& f) { return f.TopScreen() == "StartScreen" && f.Button("Start").has_value(); };
    auto stepBoth = [&](const std::function<bool()>& done) {
        for (int i = 0; i < 64 * 30 && !done(); ++i) {
            a.game->Step();
            b.game->Step();
        }
        return done();
    };
    ASSERT_TRUE(stepBoth([&] { return started(a) && started(b); }));
    EXPECT_NE(&engine::InputSystem::Of(a.game->GetEngine()), &engine::InputSystem::Of(b.game->GetEngine()));

    // One game plays its first level while the other, stepped beside it, stays on its start screen.
    a.Click("Start");
    for (const char* option : {"Run for the door", "Hide under the bed", "Next +100"}) {
        ASSERT_TRUE(stepBoth([&] { return a.Button(option).has_value(); })) << option << " on " << a.TopScreen();
        a.Click(option);
    }
    ASSERT_TRUE(stepBoth([&] { return started(a) && HasPrefix(a.Screen().texts, "Level 2"); }));
    EXPECT_EQ(a.store->GetInt("LastUnlocked"), 1);
    EXPECT_EQ(b.store->GetInt("LastUnlocked", 0), 0);
    EXPECT_EQ(b.TopScreen(), "StartScreen");
    EXPECT_FALSE(HasPrefix(b.Screen().texts, "Level 2"));

    // The second game then starts its own first level; the first stays where it is.
    b.Click("Start");
    ASSERT_TRUE(stepBoth([&] { return b.Button("Run for the door").has_value(); })) << b.TopScreen();
    EXPECT_EQ(a.TopScreen(), "StartScreen");
    EXPECT_FALSE(a.Button("Run for the door").has_value());
}

TEST(GameFlow, TwoGamesSideBySideKeepTheirOwnAdvertTestModeAndMiniVideo) {
    GameFixture a;
    GameFixture b;
    a.sdk->SetProjectId("regional-test-1"); // a publisher's test build
    a.Boot();
    b.Boot();
    auto started = [](GameFixture& f) { return f.TopScreen() == "StartScreen" && f.Button("Start").has_value(); };
    for (int i = 0; i < 64 * 30 && !(started(a) && started(b)); ++i) {
        a.game->Step();
        b.game->Step();
    }
    ASSERT_TRUE(started(a) && started(b));
    auto regionalA = a.game->GetContainer()->Resolve<monetisation::RegionalEdition>();
    auto regionalB = b.game->GetContainer()->Resolve<monetisation::RegionalEdition>();
    ASSERT_NE(regionalA, regionalB);
    auto* adsA = regionalA->originAdsRect.Instance();
    auto* adsB = regionalB->originAdsRect.Instance();
    ASSERT_NE(adsA, nullptr);
    ASSERT_NE(adsB, nullptr);
    EXPECT_NE(adsA, adsB);
    EXPECT_TRUE(regionalA->adsName.isTest);
    EXPECT_FALSE(regionalB->adsName.isTest);

    // Both start screens show their mini video; taking it down in one game leaves the other's up.
    EXPECT_TRUE(adsA->isPushItemOpen);
    EXPECT_TRUE(adsB->isPushItemOpen);
    b.sdk->ClearCalls();
    adsA->PushVisible(false);
    EXPECT_FALSE(adsA->isPushItemOpen);
    EXPECT_TRUE(adsB->isPushItemOpen);
    EXPECT_EQ(b.sdk->CountOf("CloseAd"), 0u);
    adsB->PushVisible(true); // already up in this game: nothing to do
    EXPECT_EQ(b.sdk->CountOf("OpenNativeAdInRectWhenReady"), 0u);
}

TEST(GameFlow, TheVideoOnTheWinScreenPaysThreeHundred) {
    GameFixture f;
    f.Boot();
    ASSERT_TRUE(f.RunUntil([&] { return f.Button("Start").has_value(); }, 10));
    const int coins = f.store->GetInt("Panelo_zub_coin", -1);
    PlayLevelOneToItsWin(f);
    Press(f, "Video +300", false);
    ASSERT_TRUE(f.RunUntil([&] {
        f.sdk->CompletePendingAds();
        return f.TopScreen() == "StartScreen" && f.Button("Start");
    }));
    EXPECT_EQ(f.store->GetInt("Panelo_zub_coin", -1), coins + 300);
}

// The curtain takes touches only once it has faded in, so a quick second tap still
// lands on the win screen: it must neither pay again, skip a level nor leave twice.
TEST(GameFlow, TheWinScreenPaysOneRewardAndGoesOnOneLevelWhateverIsTappedWhileItsCurtainCloses) {
    struct Case {
        const char* name;
        bool videoFirst; // the video's reward is taken first, else Next's
        int coins;
    };
    const Case cases[] = {{"Next, then the video at once", false, 100}, {"the video, then the video again", true, 300}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameFixture f;
        f.Boot();
        ASSERT_TRUE(f.RunUntil([&] { return f.Button("Start").has_value(); }, 10));
        const int coins = f.store->GetInt("Panelo_zub_coin", -1);
        PlayLevelOneToItsWin(f);
        ASSERT_TRUE(f.RunUntil([&] { return f.Button("Next +100") && f.Button("Video +300"); }, 30)) << f.TopScreen();
        const engine::Vec2 video = f.Button("Video +300")->center;
        auto tapVideo = [&] {
            engine::Engine::CurrentScope use(f.game->GetEngine());
            engine::Input::Click(video);
            f.game->Step();
        };
        if (c.videoFirst) {
            tapVideo();
            ASSERT_GE(f.sdk->CompletePendingAds(), 1u); // the video ends: the curtain starts to close
        } else {
            f.Click("Next +100");
        }
        f.Run(0.05);
        tapVideo(); // well within the curtain's fade
        if (!f.RunUntil([&] {
                f.sdk->CompletePendingAds();
                return f.TopScreen() == "StartScreen" && f.Button("Start");
            })) {
            ADD_FAILURE() << "no start screen; top: \"" << f.TopScreen() << "\"";
            continue;
        }
        f.Run(3);
        f.sdk->CompletePendingAds();
        const auto opened = f.sdk->CallsNamed("OpenAd");
        EXPECT_EQ(std::count(opened.begin(), opened.end(), platform::RecordedCall{"OpenAd", {"level_win_mfzs"}}), c.videoFirst ? 1 : 0)
            << "the late tap opens no video";
        EXPECT_EQ(f.store->GetInt("Panelo_zub_coin", -1), coins + c.coins);
        EXPECT_EQ(f.TopScreen(), "StartScreen");
        EXPECT_TRUE(HasPrefix(f.Screen().texts, "Level 2")) << "the level after the one won";
        EXPECT_EQ(f.game->GetContainer()->Resolve<story::ILevelLoader>()->CurrentLevelID().Index(), 1);
        // Starting plays the next level, so the screens answer again.
        f.Click("Start");
        EXPECT_TRUE(f.RunUntil([&] { return f.TopScreen() == "LevelScreen"; }, 10)) << f.TopScreen();
    }
}

namespace {

// How often the game told the publisher that a rewarded video stands ready at a place.
std::size_t ReadyReports(const GameFixture& f, const std::string& place) {
    const platform::RecordedCall report{"SendEvent", {"ad_video_ready", "ad_pos=" + place}};
    const auto events = f.sdk->CallsNamed("SendEvent");
    return static_cast<std::size_t>(std::count(events.begin(), events.end(), report));
}

} // namespace

TEST(GameFlow, TheWinVideoIsReportedReadyOnlyWhenTheWinScreenShowsIt) {
    for (const bool ready : {true, false}) {
        SCOPED_TRACE(ready);
        GameFixture f;
        f.sdk->SetReady("level_win_mfzs", ready);
        f.Boot();
        ASSERT_TRUE(f.RunUntil([&] { return f.Button("Start").has_value(); }, 10));
        // Nothing of the win screen has been seen yet: the start is reported first, no video.
        const auto events = f.sdk->CallsNamed("SendEvent");
        ASSERT_FALSE(events.empty());
        EXPECT_EQ(events.front().ToString(), "SendEvent(app_loading_show)");
        EXPECT_EQ(ReadyReports(f, "level_win_mfzs"), 0u);

        PlayLevelOneToItsWin(f);
        ASSERT_TRUE(f.RunUntil([&] { return f.Button("Next +100").has_value(); }, 10)) << f.TopScreen();
        // The screen that offers the video reports it (the screen's look before showing and the
        // button's waking up on being shown each do); one without it reports nothing.
        EXPECT_EQ(f.Button("Video +300").has_value(), ready);
        EXPECT_EQ(ReadyReports(f, "level_win_mfzs"), ready ? 2u : 0u);
    }
}

namespace {

// The reward buttons' advert icons that a player sees now (on a screen faded in), by the
// name of what carries each.
std::vector<std::string> ShownAdIcons(const GameFixture& f) {
    std::vector<std::string> shown;
    auto& scenes = f.game->GetEngine().Scenes();
    for (int i = -1; i < scenes.SceneCount(); ++i) {
        const engine::Scene& scene = i < 0 ? scenes.PersistentScene() : scenes.GetSceneAt(i);
        for (auto* icon : scene.FindComponents<monetisation::AdsIconEnable>(true)) {
            const auto& node = icon->GetNode();
            if (node.ActiveInHierarchy() && engine::ui::UIGroup::EffectiveAlpha(node) > 0.01f) shown.push_back(node.Parent()->Name());
        }
    }
    std::sort(shown.begin(), shown.end());
    return shown;
}

} // namespace

TEST(GameFlow, ThePublishersIconSwitchReachesEveryVideoStickerOfItsOwnGame) {
    GameFixture hidden; // its switch arrives late and hides the icons
    GameFixture shown;  // its switch keeps them
    for (auto* f : {&hidden, &shown}) f->store->SetInt("Panelo_zub_tips", 0);
    shown.sdk->SetCustomSwitch("vlogo", "1");
    hidden.Boot();
    shown.Boot();
    for (auto* f : {&hidden, &shown}) ASSERT_TRUE(f->RunUntil([&] { return f->Button("Start").has_value(); }, 10));
    // Until a switch arrives the icons show: the buy tab's video sticker on the start screen.
    EXPECT_EQ(ShownAdIcons(hidden), std::vector<std::string>{"Video"});
    EXPECT_EQ(hidden.Button("Buy tip")->caption, "Buy tip · Video");

    hidden.sdk->SetCustomSwitch("vlogo", "0");
    hidden.Run(1.5); // the next read of the switch
    EXPECT_EQ(ShownAdIcons(hidden), std::vector<std::string>{});
    EXPECT_EQ(hidden.Button("Buy tip")->caption, "Buy tip");
    // Hiding the icon leaves the video paying for the tip.
    hidden.Click("Buy tip");
    EXPECT_EQ(hidden.sdk->CallsNamed("OpenAd").back().ToString(), "OpenAd(gift_mfzs)");
    hidden.sdk->CompletePendingAds();
    // The other game keeps its own switch.
    EXPECT_EQ(ShownAdIcons(shown), std::vector<std::string>{"Video"});
    EXPECT_EQ(shown.Button("Buy tip")->caption, "Buy tip · Video");

    // With no tip left, the use tab and the revive pop-up carry their video stickers too.
    struct Step {
        std::string pick;
        std::vector<std::string> icons; // of the game that shows them
    };
    const Step steps[] = {{"Start", {"AdIcon", "Video"}}, {"Run for the door", {"Video", "VideoBadge"}}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.pick);
        for (auto* f : {&hidden, &shown}) {
            Press(*f, step.pick, false);
            if (step.pick == "Start") {
                ASSERT_TRUE(f->RunUntil([&] { return f->Button("Run for the door").has_value(); }, 30));
            } else {
                Press(*f, "Hide in the closet", false);
                ASSERT_TRUE(f->RunUntil([&] { return f->Button("Revive").has_value(); }, 20)) << f->TopScreen();
            }
        }
        EXPECT_EQ(ShownAdIcons(hidden), std::vector<std::string>{});
        EXPECT_EQ(ShownAdIcons(shown), step.icons);
    }
}

TEST(GameFlow, ABadPickAfterACheckpointOffersAReviveThatReturnsToIt) {
    GameFixture f;
    f.package->SetConfigValue("gameplay_trial_levels", 3); // the first levels revive for free
    f.Boot();
    ASSERT_TRUE(f.RunUntil([&] { return f.Button("Start").has_value(); }, 10));
    f.Click("Start");
    Press(f, "Run for the door", false);
    Press(f, "Hide in the closet", false); // caught
    Press(f, "Revive", false);
    // Back at the checkpoint of the hiding place: the same choice comes again.
    Press(f, "Hide under the bed", false);
    EXPECT_TRUE(f.RunUntil([&] { return f.Button("Next +100").has_value(); }));
}

TEST(GameFlow, TheRevivePopUpAsksToSaveTheHeroOfTheStoryLinePlayed) {
    struct Case {
        story::Story story;
        std::vector<std::string> picks; // the last one is caught after a checkpoint
        std::string question;
    };
    const std::vector<Case> cases = {
        {story::Story::None, {"Run for the door", "Hide in the closet"}, "Save the chaser?"}, // a fresh game plays a chase line
        {story::Story::ZubStory, {"Shout"}, "Save Zub?"},
        {story::Story::GirlStory, {"Wait and see", "Give a present"}, "Save Zuvo Dizo?"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.question);
        GameFixture f;
        if (c.story != story::Story::None) f.store->SetInt("LastPlayedStory", static_cast<int>(c.story));
        f.Boot();
        ASSERT_TRUE(f.RunUntil([&] { return f.Button("Start").has_value(); }, 10));
        f.Click("Start");
        for (const auto& pick : c.picks) Press(f, pick, false);
        ASSERT_TRUE(f.RunUntil([&] { return f.Button("Revive").has_value(); }, 20)) << f.TopScreen();
        const auto texts = f.Screen().texts;
        EXPECT_TRUE(std::find(texts.begin(), texts.end(), c.question) != texts.end()) << testing::PrintToString(texts);
    }
}

TEST(GameFlow, ABadPickBeforeAnyCheckpointEndsInTheGameOverScreenAndAReload) {
    GameFixture f;
    f.store->SetInt("LastPlayedStory", static_cast<int>(story::Story::GirlStory));
    f.Boot();
    ASSERT_TRUE(f.RunUntil([&] { return f.Button("Start").has_value(); }, 10));
    f.Click("Start");
    Press(f, "Climb up", false); // falls before the first checkpoint
    Press(f, "Continue", false);
    ASSERT_TRUE(f.RunUntil([&] { return f.TopScreen() == "StartScreen" && f.Button("Start"); }, 20)) << f.TopScreen();
    EXPECT_EQ(f.store->GetInt("LastPlayedStory"), static_cast<int>(story::Story::GirlStory));
    EXPECT_EQ(f.store->GetInt("LastUnlocked"), 0);
    // The reloaded level plays again from its start.
    f.Click("Start");
    Press(f, "Wait and see", false);
}

TEST(GameFlow, ARewardedReviveNeedsTheVideoAndADeclinedOneReloadsTheLevel) {
    {
        GameFixture f; // the shipped configuration has no trial levels: reviving takes a video
        f.Boot();
        ASSERT_TRUE(f.RunUntil([&] { return f.Button("Start").has_value(); }, 10));
        f.Click("Start");
        Press(f, "Run for the door", false);
        Press(f, "Hide in the closet", false);
        Press(f, "Revive", false);
        f.Run(3);
        EXPECT_FALSE(f.Button("Hide under the bed")); // nothing before the video has played
        f.sdk->CompletePendingAds();
        Press(f, "Hide under the bed", false); // back at the hiding place's checkpoint
        EXPECT_GE(f.sdk->CountOf("OpenAd"), 1u);
    }
    {
        GameFixture f;
        f.Boot();
        ASSERT_TRUE(f.RunUntil([&] { return f.Button("Start").has_value(); }, 10));
        f.Click("Start");
        Press(f, "Run for the door", false);
        Press(f, "Hide in the closet", false);
        Press(f, "No thanks", false);
        ASSERT_TRUE(f.RunUntil([&] {
            f.sdk->CompletePendingAds();
            return f.TopScreen() == "StartScreen" && f.Button("Start");
        }, 20)) << f.TopScreen();
        EXPECT_EQ(f.store->GetInt("LastUnlocked"), 0);
        EXPECT_GE(f.package->CountOf("LevelFailed"), 1u);
    }
}

TEST(GameFlow, APageLevelPlaysItsPagesWithTheSameChoiceButtonsAndRevivesAtItsSecondChoice) {
    GameFixture f;
    // The page-based level is the fourth of Zub's story.
    f.store->SetInt("LastPlayedStory", static_cast<int>(story::Story::ZubStory));
    f.store->SetInt("LastUnlocked", 3);
    f.Boot();
    ASSERT_TRUE(f.RunUntil([&] { return f.TopScreen() == "StartScreen" && f.Button("Start"); }, 10)) << f.TopScreen();
    f.Click("Start");
    Press(f, "Run away", false);    // good: the first page goes on to its outro
    Press(f, "Shout", false);  // bad at the second choice: a revive is offered
    Press(f, "Revive", false);
    // After the video the failed page is read again from its intro, with the same buttons.
    ASSERT_TRUE(f.RunUntil([&] {
        f.sdk->CompletePendingAds();
        return f.Button("Hide").has_value();
    }, 30)) << f.TopScreen();
    f.Click("Hide");
    Press(f, "Next +100", false);
    ASSERT_TRUE(f.RunUntil([&] {
        f.sdk->CompletePendingAds();
        return f.TopScreen() == "StartScreen" && f.Button("Start");
    }, 20)) << f.TopScreen();
    EXPECT_GE(f.package->CountOf("LevelCompleted"), 1u);
    EXPECT_EQ(f.package->CountOf("LevelFailed"), 0u) << "a revived page does not lose the level";
}

TEST(GameFlow, ABadPickAtAPageLevelsFirstChoiceEndsItWithoutARevive) {
    GameFixture f;
    f.store->SetInt("LastPlayedStory", static_cast<int>(story::Story::ZubStory));
    f.store->SetInt("LastUnlocked", 3);
    f.Boot();
    ASSERT_TRUE(f.RunUntil([&] { return f.Button("Start").has_value(); }, 10));
    f.Click("Start");
    Press(f, "Fight back", false);
    Press(f, "Continue", false); // the game-over screen, not the revive
    ASSERT_TRUE(f.RunUntil([&] {
        f.sdk->CompletePendingAds();
        return f.TopScreen() == "StartScreen" && f.Button("Start");
    }, 20)) << f.TopScreen();
    EXPECT_EQ(f.store->GetInt("LastUnlocked"), 3);
    EXPECT_GE(f.package->CountOf("LevelFailed"), 1u);
}

// A page shows its outcome late in the picked option's cutscene; a level screen
// hidden before that moment stops the level there, outcome and report included.
TEST(GameFlow, APageLevelHiddenDuringAPickedCutsceneNeverRevealsOrReportsItsOutcome) {
    GameFixture f;
    f.store->SetInt("LastPlayedStory", static_cast<int>(story::Story::ZubStory));
    f.store->SetInt("LastUnlocked", 3);
    f.Boot();
    ASSERT_TRUE(f.RunUntil([&] { return f.TopScreen() == "StartScreen" && f.Button("Start"); }, 10)) << f.TopScreen();
    auto levelState = f.game->GetContainer()->Resolve<app::ILevelState>();
    int finished = 0;
    auto counting = levelState->ChoiceFinished().Subscribe([&] { ++finished; });
    f.Click("Start");
    Press(f, "Run away", false); // its cutscene lasts 2.5 s; the outcome is due 1.5 s before its end
    f.Run(0.25);
    ASSERT_EQ(f.TopScreen(), "LevelScreen");
    f.game->Screens()->Pop();
    f.Run(5);
    EXPECT_EQ(f.TopScreen(), "StartScreen");
    EXPECT_EQ(finished, 0) << "the hidden level reported its choice";
}

TEST(GameFlow, AFirstVisitGuidesToStartAndSwallowsOtherTouches) {
    GameFixture f;
    f.store->DeleteKey("GuideStartScreenShown"); // a new player
    f.Boot();
    ASSERT_TRUE(f.RunUntil([&] { return f.TopScreen() == "StartScreen" && f.Button("Start"); }, 10));
    f.Run(1);
    EXPECT_TRUE(f.HasText("Tap Start to begin the story"));
    EXPECT_FALSE(f.Button("Settings")) << "the dark layer takes every touch but Start's";
    f.Click("Start");
    Press(f, "Run for the door", false);
    EXPECT_EQ(f.store->GetInt("GuideStartScreenShown"), 1);
    EXPECT_FALSE(f.HasText("Tap Start to begin the story"));
}

TEST(GameFlow, APopUpTakesEveryTouchSoTheScreenUnderItOffersNothing) {
    GameFixture f;
    f.Boot();
    ASSERT_TRUE(f.RunUntil([&] { return f.TopScreen() == "StartScreen" && f.Button("Start"); }, 10));
    const auto start = *f.Button("Start");
    f.Click("Settings");
    ASSERT_TRUE(f.RunUntil([&] { return f.Button("Close").has_value(); }, 5)) << f.TopScreen();
    EXPECT_FALSE(f.Button("Start"));
    EXPECT_FALSE(f.Button("Settings"));
    // A touch where Start shows through goes to the pop-up, not to the start screen.
    engine::Input::Click(start.center);
    f.Run(1);
    EXPECT_EQ(f.TopScreen(), "SettingsScreen");
}

TEST(GameFlow, TheSettingsShowTheSwitchesStateAndChangeTheLanguageAtOnceForGood) {
    GameFixture f;
    f.generatedRoot = GAME_GENERATED_DIR; // the album's pages
    f.Boot();
    ASSERT_TRUE(f.RunUntil([&] { return f.TopScreen() == "StartScreen" && f.Button("Settings"); }, 10)) << f.TopScreen();
    PlayLevelOneToItsWin(f); // the first level, so that the header shows its number
    Press(f, "Next +100", false);
    ASSERT_TRUE(f.RunUntil([&] { return f.TopScreen() == "StartScreen" && HasPrefix(f.Screen().texts, "Level 2"); }, 10));
    Press(f, "Settings", false);
    ASSERT_TRUE(f.RunUntil([&] { return f.Button("English").has_value(); }, 5)) << f.TopScreen();

    // A switch says whether it is on, and a click turns it off for good.
    auto music = [&]() -> std::optional<frontend::UiButton> {
        for (const auto& b : f.Screen().buttons)
            if (b.source.rfind("Music", 0) == 0) return b;
        return std::nullopt;
    };
    ASSERT_TRUE(music());
    EXPECT_NE(music()->caption.find("On"), std::string::npos) << music()->caption;
    engine::Input::Click(music()->center);
    f.Run(0.5);
    EXPECT_NE(music()->caption.find("Off"), std::string::npos) << music()->caption;
    EXPECT_EQ(f.store->GetInt("MusicState", 1), 0);

    // The language button names the language spoken; a click speaks the next one at once.
    f.Click("English");
    f.Run(0.5);
    EXPECT_EQ(f.store->GetString("Language", ""), "zh");
    EXPECT_TRUE(f.Button("中文")) << "the button names the new language";
    EXPECT_TRUE(f.HasText("设置")) << testing::PrintToString(f.Screen().texts);
    EXPECT_TRUE(f.HasText("语言"));
    f.Click("关闭"); // Close
    ASSERT_TRUE(f.RunUntil([&] { return f.TopScreen() == "StartScreen" && f.Button("开始"); }, 5)) << f.TopScreen();
    EXPECT_TRUE(f.HasText("关卡 2")) << "the level number is composed again in the new language";
    // The album's cards, made in the first language, name their pages in the new one.
    Press(f, "相册", false);
    const bool shown = f.RunUntil([&] { return f.TopScreen() == "AlbumScreen" && f.Button("第 1 页"); }, 10);
    std::string seen;
    for (const auto& b : f.Screen().buttons) seen += b.caption + " | ";
    ASSERT_TRUE(shown) << f.TopScreen() << ": " << seen;
}

// The back key asks before the game ends, in words the player can read on the white panel.
TEST(GameFlow, TheBackKeyAsksWhetherToQuitInDarkWordsOnTheWhitePanel) {
    GameFixture f;
    f.Boot();
    ASSERT_TRUE(f.RunUntil([&] { return f.TopScreen() == "StartScreen" && f.Button("Start"); }, 10));
    engine::Input::PressKey(engine::Key::Escape);
    ASSERT_TRUE(f.RunUntil([&] { return f.Button("Quit").has_value() && f.Button("Stay").has_value(); }, 5));
    EXPECT_TRUE(f.HasText("Quit the game?"));
    auto* quit = f.game->GetEngine().FindObjectOfType<regional::QuitScreen>();
    ASSERT_TRUE(quit);
    auto* box = quit->GetNode().Find("Box");
    ASSERT_TRUE(box);
    auto* title = box->Find("Title") ? box->Find("Title")->GetComponent<engine::ui::Label>() : nullptr;
    ASSERT_TRUE(title);
    auto luma = [](const engine::Color& c) { return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b; };
    EXPECT_GT(luma(box->GetComponent<engine::ui::Image>()->GetColor()) - luma(title->GetColor()), 0.5f) << "dark words on a light panel";
    f.Click("Stay");
    f.Run(0.5);
    EXPECT_FALSE(f.Button("Quit"));
    EXPECT_FALSE(f.game->GetEngine().QuitRequested());
}

TEST(GameFlow, EachGameHasItsOwnSoundManager) {
    GameFixture a;
    GameFixture b;
    a.Boot();
    b.Boot();
    auto* soundsA = a.game->GetContainer()->Resolve<meta::SoundsManagerSlot>()->Instance();
    auto* soundsB = b.game->GetContainer()->Resolve<meta::SoundsManagerSlot>()->Instance();
    ASSERT_NE(soundsA, nullptr);
    ASSERT_NE(soundsB, nullptr);
    EXPECT_NE(soundsA, soundsB);
    EXPECT_EQ(&soundsA->GetEngine(), &a.game->GetEngine());
    ASSERT_TRUE(soundsA->bgm);
    EXPECT_TRUE(soundsA->bgm.Get()->Loop());
}

// The level buttons of the level select as the player sees them, and the story line it names.
std::vector<std::string> LevelSelectAsSeen(GameFixture& f) {
    Press(f, "Levels", false);
    EXPECT_TRUE(f.RunUntil([&] { return f.Button("Level: 1").has_value(); }, 10)) << f.TopScreen();
    std::vector<std::string> seen;
    for (const auto& b : f.Screen().buttons) {
        if (b.caption.rfind("Level: ", 0) == 0 || b.caption == "coming soon") seen.push_back(b.caption);
    }
    for (const auto& t : f.Screen().texts) {
        if (t.rfind("Story version", 0) == 0) seen.push_back(t);
    }
    Press(f, "Back", false);
    EXPECT_TRUE(f.RunUntil([&] { return f.TopScreen() == "StartScreen" && f.Button("Start"); }, 10)) << f.TopScreen();
    return seen;
}

TEST(GameFlow, AfterTheLastLevelOfALineThatMergesTheGameGoesOnInTheMergedLineAfterARestartToo) {
    GameFixture f;
    // The line of four levels that goes on at the fifth level of "early, space late".
    f.package->SetConfigValue("gameplay_storyline", 2);
    f.store->SetInt("LastPlayedStory", static_cast<int>(story::Story::ManiacEarlySpaceEarly));
    f.store->SetInt("LastUnlocked", 3);
    f.Boot();
    ASSERT_TRUE(f.RunUntil([&] { return f.TopScreen() == "StartScreen" && f.Button("Start"); }, 10)) << f.TopScreen();
    f.Click("Start");
    ASSERT_TRUE(f.RunUntil([&] { return f.TopScreen() == "LevelScreen" && f.HasText("Level: 4"); }, 30)) << "the line's last level";
    Press(f, "Run for the door");
    Press(f, "Hide under the bed");
    Press(f, "Next +100");
    ASSERT_TRUE(f.RunUntil([&] { return f.TopScreen() == "StartScreen" && f.Button("Start"); }, 20)) << f.TopScreen();
    EXPECT_EQ(f.store->GetInt("LastUnlocked"), 4);
    EXPECT_EQ(f.store->GetInt("LastPlayedStory"), static_cast<int>(story::Story::ManiacEarlySpaceEarly));
    EXPECT_EQ(f.store->GetInt("GameCompleted"), 1);
    const auto seenAfterTheWin = LevelSelectAsSeen(f);
    EXPECT_NE(std::find(seenAfterTheWin.begin(), seenAfterTheWin.end(), "Level: 5"), seenAfterTheWin.end());

    f.Close();
    f.Boot();
    ASSERT_TRUE(f.RunUntil([&] { return f.TopScreen() == "StartScreen" && f.Button("Start"); }, 10)) << f.TopScreen();
    EXPECT_EQ(LevelSelectAsSeen(f), seenAfterTheWin) << "the level select after a restart is the one right after the win";
    f.Click("Start");
    EXPECT_TRUE(f.RunUntil([&] { return f.TopScreen() == "LevelScreen" && f.HasText("Level: 5"); }, 30))
        << "the merged line's level, not the won one again";
}

// The game's diagnostic lines asked for at start (the --log option) stay on in a
// build outside the regional test mode, as the main scene wakes and after.
TEST(GameFlow, TheDiagnosticLinesAskedForAtStartAreShownOutsideTheTestModeToo) {
    struct LinesOn {
        LinesOn() { engine::Log::SetGameLoggingEnabled(true); }
        ~LinesOn() { engine::Log::SetGameLoggingEnabled(false); }
    } on;
    LogCapture log;
    GameFixture f;
    f.sdk->SetProjectId("shop-build");
    f.Boot();
    ASSERT_TRUE(f.RunUntil([&] { return f.TopScreen() == "StartScreen" && f.Button("Start"); }, 10)) << f.TopScreen();
    EXPECT_FALSE(f.game->GetContainer()->Resolve<monetisation::RegionalEdition>()->adsName.isTest);
    EXPECT_TRUE(log.Has("AdsName.isTest  === False")) << log.Text();
    f.Click("Start");
    Press(f, "Run for the door");
    EXPECT_TRUE(log.Has("Level 1 started")) << log.Text();
    EXPECT_TRUE(log.Has("Choice 1 presented")) << log.Text();
}
