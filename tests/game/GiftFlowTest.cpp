#include "GameFixture.h"

#include "album/LevelButton.h"
#include "album/LevelList.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/Label.h"
#include "platform/ServicesConfig.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "rewards/GiftAnimation.h"
#include "screens/menus/StartUIController.h"
#include "rewards/GiftCountdown.h"
#include "rewards/UnboxingTransition.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>

using namespace game_test;
using namespace std::chrono_literals;

namespace {

void Press(GameFixture& f, const std::string& caption) {
    ASSERT_TRUE(f.RunUntil([&] { return f.Button(caption).has_value(); }, 30)) << "no \"" << caption << "\" on " << f.TopScreen();
    f.Click(caption);
}

// The shipped configuration with pages handed out as daily gifts, from the first level on.
void TurnOnDailyGifts(GameFixture& f) {
    auto remote = platform::ServicesConfig::Load(std::filesystem::path(GAME_CONTENT_DIR) / "config" / "services.json").advertising.remoteConfig;
    remote.Set("gameplay_daily_gifts", 1);
    remote.Set("gameplay_unlock_gifts_after", 0);
    f.package->SetGameConfig(remote);
}

engine::ui::Label* Countdown(GameFixture& f) {
    auto* countdown = f.game->GetEngine().FindObjectOfType<rewards::GiftCountdown>(true);
    return countdown ? countdown->m_text.Get() : nullptr;
}

} // namespace

TEST(GiftFlow, AGiftCountdownRunsWhileTheGameIsClosedAndItsPageLandsInTheAlbum) {
    GameFixture f;
    f.generatedRoot = GAME_GENERATED_DIR;
    TurnOnDailyGifts(f);
    f.Boot();
    ASSERT_TRUE(f.RunUntil([&] { return f.TopScreen() == "StartScreen" && f.Button("Start"); }, 10));
    EXPECT_FALSE(f.Button("Gift")) << "no countdown before the first level ends";

    Press(f, "Start");
    Press(f, "Run for the door");
    Press(f, "Hide under the bed");
    Press(f, "Next +100");
    ASSERT_TRUE(f.RunUntil([&] { return f.TopScreen() == "StartScreen" && f.Button("Gift"); }, 10)) << f.TopScreen();
    f.Run(0.1);
    ASSERT_NE(Countdown(f), nullptr);
    EXPECT_EQ(Countdown(f)->Text(), "05:00");
    // Tapped too early, the box buzzes and nothing is given.
    f.Click("Gift");
    f.Run(0.5);
    EXPECT_TRUE(f.store->GetString("GiftsSaveData", "{\"m_openedGifts\":[]}").find("[]") != std::string::npos);

    // The game is closed for six minutes.
    f.Close();
    f.clock->Advance(6min);
    f.Boot();
    ASSERT_TRUE(f.RunUntil([&] { return f.TopScreen() == "StartScreen" && f.Button("Gift"); }, 10)) << f.TopScreen();
    f.Run(0.5);
    EXPECT_EQ(Countdown(f)->Text(), "");
    EXPECT_TRUE(f.game->GetEngine().FindObjectOfType<rewards::GiftAnimation>()->IsReady());

    f.Click("Gift");
    const auto gifts = nlohmann::json::parse(f.store->GetString("GiftsSaveData"))["m_openedGifts"];
    ASSERT_EQ(gifts.size(), 1u);
    const int page = gifts[0].get<int>();
    EXPECT_LT(page, 3) << "the first gift comes from the first three free pages";
    // The next countdown is armed at once, for the second entry of the schedule.
    const auto timers = nlohmann::json::parse(f.store->GetString("timersValue"))["m_data"];
    ASSERT_EQ(timers.size(), 1u);
    EXPECT_EQ(timers[0]["m_id"], 1);

    // The page rises from the box; a tap lets it fly into its card in the album.
    auto* unboxing = f.game->GetEngine().FindObjectOfType<rewards::UnboxingTransition>();
    ASSERT_TRUE(f.RunUntil([&] { return f.TopScreen() == "AlbumScreen"; }, 5)) << f.TopScreen();
    f.Run(0.7);
    engine::Input::Click({540, 300});
    ASSERT_TRUE(f.RunUntil([&] { return !unboxing->IsAnimating(); }, 10));
    auto* list = f.game->GetEngine().FindObjectOfType<album::LevelList>();
    ASSERT_NE(list, nullptr);
    auto& card = *list->Buttons().at(static_cast<std::size_t>(page)).Get();
    EXPECT_TRUE(card.IsShaking());
    EXPECT_TRUE(f.Button("Page " + std::to_string(page + 1)));
    // Under daily gifts only the gifts (and reward pages) are in the album.
    for (int other = 0; other < 3; ++other) {
        if (other == page) continue;
        EXPECT_FALSE(f.Button("Page " + std::to_string(other + 1))) << other;
    }
    Press(f, "Back");
    ASSERT_TRUE(f.RunUntil([&] { return f.TopScreen() == "StartScreen"; }, 10));
    f.Run(0.2);
    EXPECT_EQ(Countdown(f)->Text(), "01:00:00");
}

namespace {

// The rectangle a node covers on the screen.
struct ScreenRect {
    float left, bottom, right, top;
    bool Overlaps(const ScreenRect& o) const { return left < o.right && o.left < right && bottom < o.top && o.bottom < top; }
};

ScreenRect RectOf(GameFixture& f, const std::string& path) {
    auto* controller = f.game->GetEngine().FindObjectOfType<menus::StartUIController>(true);
    EXPECT_NE(controller, nullptr);
    auto* target = controller ? controller->GetNode().Find(path) : nullptr;
    EXPECT_NE(target, nullptr) << path;
    auto* rect = target ? target->GetComponent<engine::ui::RectTransform>() : nullptr;
    if (!rect) return {0, 0, 0, 0};
    const auto corners = rect->GetWorldCorners();
    ScreenRect r{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
    for (const auto& c : corners) {
        r.left = std::min(r.left, c.x);
        r.right = std::max(r.right, c.x);
        r.bottom = std::min(r.bottom, c.y);
        r.top = std::max(r.top, c.y);
    }
    return r;
}

} // namespace

// A fresh install on the shipped daily-gift services file, played as a player plays it:
// the box comes once the first level has ended, in plain sight, and gives a page.
TEST(GiftFlow, TheDailyGiftServicesFileBringsTheGiftBoxAfterTheFirstLevel) {
    GameFixture f;
    f.generatedRoot = GAME_GENERATED_DIR;
    f.offlineServices = true;
    f.servicesFile = std::filesystem::path(GAME_CONTENT_DIR) / "config" / "album-modes" / "by-daily-gifts.json";
    f.Boot();
    ASSERT_TRUE(f.RunUntil([&] { return f.TopScreen() == "StartScreen" && f.Button("Start"); }, 10));
    f.Run(0.5);
    EXPECT_FALSE(f.Button("Gift")) << "no countdown before a level has ended";
    EXPECT_TRUE(f.Button("Album"));

    Press(f, "Start");
    Press(f, "Run for the door");
    Press(f, "Hide under the bed");
    Press(f, "Next +100");
    ASSERT_TRUE(f.RunUntil([&] { return f.TopScreen() == "StartScreen" && f.Button("Gift"); }, 10)) << f.TopScreen();
    f.Run(0.5);
    EXPECT_EQ(Countdown(f)->Text(), "05:00");

    // The box hides nothing the start screen shows.
    const auto box = RectOf(f, "Gift/Content/GiftBox");
    for (const char* other : {"Wardrobe", "HatButton", "ScarfButton", "StartButton", "LeftTab", "RightTab", "Header"}) {
        EXPECT_FALSE(box.Overlaps(RectOf(f, other))) << "the gift box lies over " << other;
    }
    EXPECT_FALSE(RectOf(f, "Gift/Content/Countdown").Overlaps(RectOf(f, "LeftTab")));

    f.clock->Advance(6min);
    f.Run(0.5);
    Press(f, "Gift");
    // The page rises from the box in its own shape, not stretched to the paper.
    auto* unboxing = f.game->GetEngine().FindObjectOfType<rewards::UnboxingTransition>(true);
    ASSERT_NE(unboxing, nullptr);
    ASSERT_TRUE(f.RunUntil([&] { return unboxing->m_paper.Get() && unboxing->m_paper->GetNode().ActiveInHierarchy(); }, 5));
    auto* shown = unboxing->m_paperImage.Get();
    ASSERT_TRUE(shown && shown->Texture());
    const auto corners = shown->GetRectTransform().GetWorldCorners();
    const float shownAspect = (corners[2].y - corners[0].y) / (corners[2].x - corners[0].x);
    EXPECT_NEAR(shownAspect, static_cast<float>(shown->Texture().Height()) / static_cast<float>(shown->Texture().Width()), 0.01f);
    ASSERT_TRUE(f.RunUntil([&] { return f.TopScreen() == "AlbumScreen"; }, 5)) << f.TopScreen();
    const auto gifts = nlohmann::json::parse(f.store->GetString("GiftsSaveData", "{}"))["m_openedGifts"];
    ASSERT_EQ(gifts.size(), 1u);
    const int page = gifts[0].get<int>();
    f.Run(0.7);
    engine::Input::Click({540, 300});
    ASSERT_TRUE(f.RunUntil([&] { return f.Button("Back").has_value(); }, 10));
    int pages = 0;
    for (const auto& b : f.Screen().buttons) {
        if (b.caption.rfind("Page ", 0) == 0 && b.caption.find("AD") == std::string::npos) ++pages;
    }
    EXPECT_EQ(pages, 1) << "the album holds the one page given";
    EXPECT_TRUE(f.Button("Page " + std::to_string(page + 1)));
}

// A gift list with an entry no page can be read from still opens the pages it names.
TEST(GiftFlow, TheGiftsOfAListWithABadEntryStayInTheAlbumAndTheNextGiftKeepsThem) {
    GameFixture f;
    f.generatedRoot = GAME_GENERATED_DIR;
    TurnOnDailyGifts(f);
    f.store->SetString("GiftsSaveData", "{\"m_openedGifts\":[1,2,\"x\"]}");
    f.Boot();
    ASSERT_TRUE(f.RunUntil([&] { return f.TopScreen() == "StartScreen" && f.Button("Album"); }, 10)) << f.TopScreen();
    Press(f, "Album");
    ASSERT_TRUE(f.RunUntil([&] { return f.TopScreen() == "AlbumScreen" && f.Button("Back"); }, 10)) << f.TopScreen();
    f.Run(2);
    EXPECT_FALSE(f.Button("Page 1"));
    EXPECT_TRUE(f.Button("Page 2"));
    EXPECT_TRUE(f.Button("Page 3"));
    Press(f, "Back");
    ASSERT_TRUE(f.RunUntil([&] { return f.TopScreen() == "StartScreen"; }, 10));

    // The first gift's countdown comes after a level; it runs out and the gift
    // is opened: the list is written with the gifts read before in it.
    Press(f, "Start");
    Press(f, "Run for the door");
    Press(f, "Hide under the bed");
    Press(f, "Next +100");
    ASSERT_TRUE(f.RunUntil([&] { return f.TopScreen() == "StartScreen" && f.Button("Gift"); }, 10)) << f.TopScreen();
    f.Close();
    f.clock->Advance(48h); // the third gift's countdown, whatever the schedule gives it
    f.Boot();
    ASSERT_TRUE(f.RunUntil([&] { return f.TopScreen() == "StartScreen" && f.Button("Gift"); }, 10)) << f.TopScreen();
    f.Run(0.5);
    ASSERT_TRUE(f.game->GetEngine().FindObjectOfType<rewards::GiftAnimation>()->IsReady());
    f.Click("Gift");
    const auto gifts = nlohmann::json::parse(f.store->GetString("GiftsSaveData"))["m_openedGifts"];
    ASSERT_EQ(gifts.size(), 3u) << gifts.dump();
    EXPECT_EQ(gifts[0], 1);
    EXPECT_EQ(gifts[1], 2);
    EXPECT_TRUE(gifts[2].is_number_integer()) << "the new gift in place of the bad entry";
}
