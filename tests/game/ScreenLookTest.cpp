#include "GameFixture.h"

#include "engine/core/Node.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIGroup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

using namespace game_test;

// What the player sees, looked at as pictures: no picture is a blank white box.

namespace {

std::string PathOf(const engine::Node& node) {
    std::string path = node.Name();
    for (const auto* n = node.Parent(); n; n = n->Parent()) path = n->Name() + "/" + path;
    return path;
}

bool Under(const engine::Node& node, const std::string& ancestor) {
    for (const auto* n = &node; n; n = n->Parent()) {
        if (n->Name() == ancestor) return true;
    }
    return false;
}

// Visible pictures with neither a sprite nor a colour of their own: they draw as white boxes.
std::vector<std::string> BlankPictures(GameFixture& f, const std::string& within = "") {
    std::vector<std::string> blank;
    auto* events = engine::ui::EventSystem::Find(f.game->GetEngine());
    if (!events) return blank;
    for (auto* graphic : events->GraphicsInDrawOrder()) {
        auto* image = dynamic_cast<engine::ui::Image*>(graphic);
        if (!image || image->GetSprite() || !image->IsActiveAndEnabled()) continue;
        if (!within.empty() && !Under(image->GetNode(), within)) continue;
        const auto c = image->GetColor();
        const float alpha = c.a * engine::ui::UIGroup::EffectiveAlpha(image->GetNode());
        if (alpha > 0.5f && c.r > 0.95f && c.g > 0.95f && c.b > 0.95f) blank.push_back(PathOf(image->GetNode()));
    }
    return blank;
}

} // namespace

TEST(ScreenLook, TheStartScreenAndTheCoinHeaderShowPicturesAndColouredButtonsNotBlankBoxes) {
    GameFixture f;
    f.store->SetInt("Panelo_zub_tips", 0); // the use-tip button shows its video badge
    f.Boot();
    ASSERT_TRUE(f.RunUntil([&] { return f.Button("Start").has_value(); }, 10));
    f.Run(1.5); // the header's bar scales in a second after it appears
    EXPECT_EQ(BlankPictures(f), std::vector<std::string>{});
    f.Click("Start");
    ASSERT_TRUE(f.RunUntil([&] { return f.Button("Use tip").has_value(); }, 30));
    EXPECT_EQ(BlankPictures(f, "Header"), std::vector<std::string>{});
}

// Every word a player reads comes from the run's text set: in the Chinese run no English shows.
TEST(ScreenLook, TheChineseStartScreenSpeaksChineseOnly) {
    const auto latin = [](const std::string& text) {
        return std::any_of(text.begin(), text.end(), [](unsigned char c) { return std::isalpha(c) != 0; });
    };
    for (const bool firstVisit : {true, false}) {
        GameFixture f;
        f.language = "zh";
        if (firstVisit) f.store->DeleteKey("GuideStartScreenShown"); // the guide's hint shows
        f.Boot();
        ASSERT_TRUE(f.RunUntil([&] { return f.TopScreen() == "StartScreen" && f.Button("开始"); }, 10));
        f.Run(1.5);
        const auto screen = f.Screen();
        for (const auto& text : screen.texts) EXPECT_FALSE(latin(text)) << text;
        for (const auto& b : screen.buttons) EXPECT_FALSE(latin(b.caption)) << b.caption;
        if (firstVisit) {
            EXPECT_TRUE(f.HasText("点击“开始”，进入故事"));
        } else {
            // The wardrobe's buttons (under the guide's dark layer on a first visit).
            EXPECT_TRUE(f.Button("帽子"));
            EXPECT_TRUE(f.Button("围巾"));
        }
    }
}
