#include "GameFixture.h"

#include "engine/input/Input.h"
#include "screens/menus/MenuBuilders.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

using namespace game_test;

namespace {

void Press(GameFixture& f, const std::string& caption) {
    ASSERT_TRUE(f.RunUntil([&] { return f.Button(caption).has_value(); }, 30)) << "no \"" << caption << "\" on " << f.TopScreen();
    f.Click(caption);
}

void WinFirstLevel(GameFixture& f) {
    Press(f, "Start");
    Press(f, "Run for the door");
    Press(f, "Hide under the bed");
    Press(f, "Next +100");
}

// The shipped services file, with the publisher's package saying that a rating may be asked for.
std::filesystem::path ServicesAskingForARating(const std::filesystem::path& folder) {
    std::ifstream in(std::filesystem::path(GAME_CONTENT_DIR) / "config" / "services.json");
    auto services = nlohmann::json::parse(in);
    services["advertising"]["ratePopup"] = true;
    std::filesystem::create_directories(folder);
    auto file = folder / "services-rating.json";
    std::ofstream(file) << services.dump(2);
    return file;
}

const platform::LocalLinkOpener& Links(GameFixture& f) { return dynamic_cast<const platform::LocalLinkOpener&>(*f.game->Links()); }

} // namespace

// Back on the start screen after a won level the player is asked for a rating; five
// stars open the store page; once rated, a later win does not ask again.
TEST(RatingFlow, AWonLevelBringsTheRatingPromptAndFiveStarsOpenTheStorePageOnce) {
    GameFixture f;
    f.offlineServices = true;
    f.servicesFile = ServicesAskingForARating(f.data / "config");
    f.Boot();
    ASSERT_TRUE(f.RunUntil([&] { return f.TopScreen() == "StartScreen" && f.Button("Start"); }, 10)) << f.TopScreen();
    f.Run(1);
    EXPECT_EQ(f.TopScreen(), "StartScreen") << "nothing is asked before a level is won";

    WinFirstLevel(f);
    ASSERT_TRUE(f.RunUntil([&] { return f.TopScreen() == menus::RATE_US_SCREEN_ID; }, 20)) << f.TopScreen();
    EXPECT_TRUE(Links(f).Opened().empty());
    Press(f, "5");
    Press(f, "Submit");
    ASSERT_TRUE(f.RunUntil([&] { return f.TopScreen() == "StartScreen" && f.Button("Start"); }, 10)) << f.TopScreen();
    ASSERT_EQ(Links(f).Opened().size(), 1u);
    EXPECT_EQ(Links(f).Opened()[0].rfind("https://", 0), 0u) << Links(f).Opened()[0];
    EXPECT_EQ(f.store->GetInt("RatedUs", 0), 1);

    // The first level once more, from the level select, and won again: no second prompt.
    Press(f, "Levels");
    Press(f, "Level: 1");
    ASSERT_TRUE(f.RunUntil([&] { return f.TopScreen() == "StartScreen" && f.Button("Start"); }, 10)) << f.TopScreen();
    WinFirstLevel(f);
    ASSERT_TRUE(f.RunUntil([&] { return f.TopScreen() == "StartScreen" && f.Button("Start"); }, 20)) << f.TopScreen();
    f.Run(2);
    EXPECT_EQ(f.TopScreen(), "StartScreen");
    EXPECT_EQ(Links(f).Opened().size(), 1u);
}

// A player who closes the prompt without rating is asked again after the next win.
TEST(RatingFlow, APromptClosedWithoutARatingComesBackAfterTheNextWin) {
    GameFixture f;
    f.offlineServices = true;
    f.servicesFile = ServicesAskingForARating(f.data / "config");
    f.Boot();
    ASSERT_TRUE(f.RunUntil([&] { return f.TopScreen() == "StartScreen" && f.Button("Start"); }, 10)) << f.TopScreen();
    WinFirstLevel(f);
    ASSERT_TRUE(f.RunUntil([&] { return f.TopScreen() == menus::RATE_US_SCREEN_ID; }, 20)) << f.TopScreen();
    f.Run(3.1); // the close button waits three seconds
    Press(f, "Close");
    ASSERT_TRUE(f.RunUntil([&] { return f.TopScreen() == "StartScreen" && f.Button("Start"); }, 10)) << f.TopScreen();
    EXPECT_EQ(f.store->GetInt("RatedUs", 0), 0);
    EXPECT_TRUE(Links(f).Opened().empty());

    Press(f, "Levels");
    Press(f, "Level: 1");
    ASSERT_TRUE(f.RunUntil([&] { return f.TopScreen() == "StartScreen" && f.Button("Start"); }, 10)) << f.TopScreen();
    WinFirstLevel(f);
    EXPECT_TRUE(f.RunUntil([&] { return f.TopScreen() == menus::RATE_US_SCREEN_ID; }, 20)) << f.TopScreen();
}
