#include "GameFixture.h"

#include "engine/core/Node.h"
#include "engine/ui/EventSystem.h"
#include "app/GameTexts.h"
#include "coloring/ColoringController.h"
#include "coloring/ColoringRequest.h"
#include "coloring/ColoringScreenController.h"
#include "screens/ScreenManager.h"
#include "engine/draw/Font.h"
#include "engine/draw/TextLayout.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIGroup.h"
#include "story_ui/ChoiceButton.h"
#include "story_ui/ContinueUIController.h"
#include "playback/WinDance.h"
#include "engine/skeleton/SkeletonData.h"

#include <cairo.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>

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

namespace {

bool HasLatin(const std::string& text) {
    return std::any_of(text.begin(), text.end(), [](unsigned char c) { return std::isalpha(c) != 0; });
}

// No English on the screen: neither in its texts nor on its buttons.
void ExpectChineseOnly(GameFixture& f) {
    const auto screen = f.Screen();
    for (const auto& text : screen.texts) EXPECT_FALSE(HasLatin(text)) << text;
    for (const auto& b : screen.buttons) EXPECT_FALSE(HasLatin(b.caption)) << b.caption;
}

coloring::ColoringController& Coloring(GameFixture& f) { return *f.game->GetEngine().FindObjectOfType<coloring::ColoringController>(true); }

} // namespace

// The coloring screen of the Chinese run: its bar, its hint button and what it says while a
// page opens, or when a page cannot be opened, are all in Chinese.
TEST(ScreenLook, TheChineseColoringScreenSpeaksChineseOnly) {
    {
        GameFixture f;
        f.language = "zh";
        f.generatedRoot = GAME_GENERATED_DIR;
        f.store->SetInt("ColoringTutorialCompletion", 1);
        f.Boot();
        ASSERT_TRUE(f.RunUntil([&] { return f.TopScreen() == "StartScreen"; }, 10));
        f.game->Screens()->Push(coloring::ColoringScreenController::SCREEN_ID, std::make_shared<coloring::ColoringRequest>(app::PageID(0), engine::Vec2{}), {});
        // While the page opens (it takes a frame or two).
        auto* status = f.game->GetEngine().FindObjectOfType<coloring::ColoringScreenController>()->m_status.Get();
        ASSERT_TRUE(status);
        EXPECT_EQ(status->Text(), "正在打开画页……");
        EXPECT_TRUE(status->GetNode().ActiveInHierarchy());
        ASSERT_TRUE(f.RunUntil([&] { return Coloring(f).Page() != nullptr; }, 10));
        f.Run(1);
        EXPECT_TRUE(f.Button("返回"));
        EXPECT_TRUE(f.Button("提示 ▶"));
        ExpectChineseOnly(f);
    }
    {
        // A book whose only page is missing on disk.
        GameFixture f;
        f.language = "zh";
        f.generatedRoot = f.data / "generated";
        std::filesystem::create_directories(f.generatedRoot / "pages");
        std::ofstream(f.generatedRoot / "pages" / "book.json") << R"({"pages":[{"asset":"missing","blobCount":5,"unlockLevel":0,"rewarded":false}]})";
        f.Boot();
        ASSERT_TRUE(f.RunUntil([&] { return f.TopScreen() == "StartScreen"; }, 10));
        f.game->Screens()->Push(coloring::ColoringScreenController::SCREEN_ID, std::make_shared<coloring::ColoringRequest>(app::PageID(0), engine::Vec2{}), {});
        ASSERT_TRUE(f.RunUntil([&] { return f.HasText("这张画页打不开。"); }, 10));
        ExpectChineseOnly(f);
    }
}

namespace {

// The rectangle a UI element covers on the screen, from its world corners.
engine::ui::Rect ScreenRect(const engine::ui::RectTransform& rect) {
    const auto corners = rect.GetWorldCorners();
    float x0 = corners[0].x, y0 = corners[0].y, x1 = x0, y1 = y0;
    for (const auto& c : corners) {
        x0 = std::min(x0, c.x);
        y0 = std::min(y0, c.y);
        x1 = std::max(x1, c.x);
        y1 = std::max(y1, c.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

const engine::ui::Label* LabelNamed(GameFixture& f, const std::string& name) {
    auto* events = engine::ui::EventSystem::Find(f.game->GetEngine());
    if (!events) return nullptr;
    for (auto* graphic : events->GraphicsInDrawOrder()) {
        auto* label = dynamic_cast<engine::ui::Label*>(graphic);
        if (label && label->GetNode().Name() == name && label->IsActiveAndEnabled()) return label;
    }
    return nullptr;
}

} // namespace

// The level's progress bar shows this level's number at its left end and the next one's
// at its right end, both level with the row of choice dots between them.
TEST(ScreenLook, TheProgressBarsTwoNumbersStandLevelWithItsDotsAtItsEnds) {
    GameFixture f;
    f.Boot();
    ASSERT_TRUE(f.RunUntil([&] { return f.Button("Start").has_value(); }, 10));
    f.Click("Start");
    ASSERT_TRUE(f.RunUntil([&] { return f.Button("Use tip").has_value(); }, 30));
    const auto* number = LabelNamed(f, "LevelNumber");
    const auto* next = LabelNamed(f, "NextLevelNumber");
    ASSERT_TRUE(number && next);
    EXPECT_EQ(number->Text(), "1");
    EXPECT_EQ(next->Text(), "2");
    const auto* content = number->GetNode().Parent()->Find("Content");
    ASSERT_TRUE(content);
    const auto dots = ScreenRect(*content->GetComponent<engine::ui::RectTransform>());
    const auto left = ScreenRect(number->GetRectTransform());
    const auto right = ScreenRect(next->GetRectTransform());
    const auto middle = [](const engine::ui::Rect& r) { return r.y + r.height / 2; };
    EXPECT_NEAR(middle(left), middle(dots), 0.5f);
    EXPECT_NEAR(middle(right), middle(dots), 0.5f);
    EXPECT_LE(left.x + left.width, dots.x) << "the level's number stands left of the dots";
    EXPECT_GE(right.x, dots.x + dots.width) << "the next level's number stands right of the dots";
}

namespace {

engine::Node* FindByPath(GameFixture& f, const std::string& path) {
    auto& scenes = f.game->GetEngine().Scenes();
    for (int i = 0; i < scenes.SceneCount(); ++i) {
        for (const auto& root : scenes.GetSceneAt(i).RootNodes()) {
            if (auto* node = root->Find(path)) return node;
        }
    }
    return nullptr;
}

bool Overlap(const engine::ui::Rect& a, const engine::ui::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

struct WonLevel {
    story::Story story;
    std::vector<std::string> picks;
    bool dances;
    int lastUnlocked = 0; // the level played: its index in the story
};

} // namespace

// Once the win screen has scaled its hero in, the hero (a picture, or its dance) stands
// between the stars' line and the Next button, overlapping neither.
TEST(ScreenLook, TheWinScreensHeroStandsClearOfTheStarsAndTheButtons) {
    for (const WonLevel& level : {WonLevel{story::Story::ManiacLateSpaceEarly, {"Run for the door", "Hide under the bed"}, true},
                                  WonLevel{story::Story::ZubStory, {"Hide", "Run away"}, true},
                                  WonLevel{story::Story::ZubStory, {"Hide", "Run away"}, false, 1}}) {
        GameFixture f;
        f.store->SetInt("LastPlayedStory", static_cast<int>(level.story));
        f.store->SetInt("LastUnlocked", level.lastUnlocked);
        f.Boot();
        ASSERT_TRUE(f.RunUntil([&] { return f.TopScreen() == "StartScreen" && f.Button("Start"); }, 10));
        f.Click("Start");
        for (const auto& pick : level.picks) {
            ASSERT_TRUE(f.RunUntil([&] { return f.Button(pick).has_value(); }, 30)) << pick;
            f.Click(pick);
        }
        ASSERT_TRUE(f.RunUntil([&] { return f.TopScreen() == "WinScreen"; }, 30));
        f.Run(3); // the hero scales in two seconds after the screen has come
        auto* hero = FindByPath(f, "WinScreen/Hero");
        auto* dance = FindByPath(f, "WinScreen/Hero/Dance");
        ASSERT_TRUE(hero && dance);
        EXPECT_EQ(dance->ActiveInHierarchy(), level.dances);
        const auto heroRect = ScreenRect(*hero->GetComponent<engine::ui::RectTransform>());
        EXPECT_GT(heroRect.height, 400) << "the hero has scaled in";
        for (const char* other : {"WinScreen/StarsText", "WinScreen/Stars", "WinScreen/NextButton", "WinScreen/Header"}) {
            auto* node = FindByPath(f, other);
            ASSERT_TRUE(node) << other;
            EXPECT_FALSE(Overlap(heroRect, ScreenRect(*node->GetComponent<engine::ui::RectTransform>()))) << other;
        }
    }
}

namespace {

struct CaptionFault {
    std::string where;
    std::string text;
    float width = 0, height = 0;
};

// Whether a text fits a label's rectangle at a size the label may draw it at, and not
// much below its own: no word broken, no line wider than the rectangle, the lines no
// taller than it.
bool FitsLabel(cairo_t* cr, const std::string& text, const engine::ui::Label& label) {
    const auto rect = label.GetRectTransform().GetRect();
    const double size = label.FontSize();
    const auto fit = engine::draw::TextLayout::FitSize(cr, text, rect.width, rect.height, size, size * label.MinFontScale());
    // Drawn much smaller than its neighbours, a caption reads as a fault too.
    if (!fit.fits || fit.size < 0.75 * size) return false;
    const auto lines = engine::draw::TextLayout::Lines(cr, text, rect.width);
    for (const auto& line : lines) {
        if (line.width > rect.width + 0.5) return false;
    }
    return (double(lines.size()) - 1) * engine::draw::TextLayout::LINE_STEP * fit.size + fit.size <= rect.height + 0.5;
}

} // namespace

// Every caption of every button of every screen, in every language the game speaks,
// fits its button (the choice buttons with every option's caption).
TEST(ScreenLook, EveryButtonsCaptionFitsItsButtonInEveryLanguage) {
    const auto font = engine::draw::Font::FindChinese();
    ASSERT_TRUE(font);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
    cairo_t* cr = cairo_create(surface);
    cairo_set_font_face(cr, font->Face());
    int checked = 0;
    std::vector<CaptionFault> faults;
    for (const auto& language : app::GameTexts::Languages()) {
        GameFixture f;
        f.language = language;
        f.Boot();
        ASSERT_TRUE(f.RunUntil([&] { return f.TopScreen() == "StartScreen"; }, 10));
        const auto& table = *f.game->Texts();
        auto& scenes = f.game->GetEngine().Scenes();
        for (int i = 0; i < scenes.SceneCount(); ++i) {
            for (const auto& root : scenes.GetSceneAt(i).RootNodes()) {
                for (auto* button : root->GetComponentsInChildren<engine::ui::Button>(true)) {
                    const bool choice = button->GetNode().GetComponentInParent<story_ui::ChoiceButton>() != nullptr;
                    for (auto* label : button->GetNode().GetComponentsInChildren<engine::ui::Label>(true)) {
                        std::vector<std::string> texts;
                        if (choice) {
                            for (const auto& [asset, caption] : table.Captions()) {
                                if (asset.rfind("icon_", 0) == 0) texts.push_back(caption);
                            }
                        } else if (!label->Text().empty()) {
                            texts.push_back(label->Text());
                        }
                        for (const auto& text : texts) {
                            ++checked;
                            if (!FitsLabel(cr, text, *label)) {
                                const auto rect = label->GetRectTransform().GetRect();
                                faults.push_back({language + " " + PathOf(label->GetNode()), text, rect.width, rect.height});
                            }
                        }
                    }
                }
            }
        }
    }
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    EXPECT_GT(checked, 40) << "the screens' buttons were looked at";
    for (const auto& fault : faults) {
        ADD_FAILURE() << fault.where << ": \"" << fault.text << "\" does not fit " << fault.width << " x " << fault.height;
    }
}

// A choice's pictures show: nothing blank (a picture of no sprite, white) is drawn over
// an option's picture, a special option's shine included.
TEST(ScreenLook, NoBlankBoxCoversAChoicesPictureASpecialOneIncluded) {
    GameFixture f;
    f.Boot();
    ASSERT_TRUE(f.RunUntil([&] { return f.TopScreen() == "StartScreen" && f.Button("Start"); }, 10));
    f.Click("Start");
    ASSERT_TRUE(f.RunUntil([&] { return f.Button("Run for the door").has_value(); }, 30));
    f.Click("Run for the door");
    ASSERT_TRUE(f.RunUntil([&] { return f.Button("Hide under the bed").has_value(); }, 30)); // the special option
    f.Run(1);
    auto* events = engine::ui::EventSystem::Find(f.game->GetEngine());
    ASSERT_TRUE(events);
    const auto graphics = events->GraphicsInDrawOrder();
    int icons = 0;
    for (std::size_t i = 0; i < graphics.size(); ++i) {
        auto* icon = dynamic_cast<engine::ui::Image*>(graphics[i]);
        if (!icon || icon->GetNode().Name() != "Icon" || !Under(icon->GetNode(), "Choices") || !icon->IsActiveAndEnabled()) continue;
        ++icons;
        const auto iconRect = ScreenRect(icon->GetRectTransform());
        for (std::size_t j = i + 1; j < graphics.size(); ++j) {
            auto* over = dynamic_cast<engine::ui::Image*>(graphics[j]);
            if (!over || over->GetSprite() || !over->IsActiveAndEnabled()) continue;
            const auto c = over->GetColor();
            const float alpha = c.a * engine::ui::UIGroup::EffectiveAlpha(over->GetNode());
            if (alpha > 0.5f && Overlap(iconRect, ScreenRect(over->GetRectTransform()))) {
                ADD_FAILURE() << PathOf(over->GetNode()) << " covers " << PathOf(icon->GetNode());
            }
        }
    }
    EXPECT_EQ(icons, 2);
}

// A level without a dance of its own is celebrated by the win screen's default: Zub's
// still picture under the usual header, then back to the start screen. Zub's second
// level has none (the levels of the other heroes dance their own hero).
TEST(ScreenLook, ALevelWithoutItsOwnDanceGetsTheWinScreensStillDefault) {
    GameFixture f;
    f.store->SetInt("LastPlayedStory", static_cast<int>(story::Story::ZubStory));
    f.store->SetInt("LastUnlocked", 1);
    f.Boot();
    ASSERT_TRUE(f.RunUntil([&] { return f.TopScreen() == "StartScreen" && f.Button("Start"); }, 10));
    auto* win = f.game->GetEngine().FindObjectOfType<story_ui::ContinueUIController>(true);
    ASSERT_NE(win, nullptr);
    ASSERT_NE(win->m_defaultDance, nullptr) << "the win screen has a default celebration";
    EXPECT_EQ(win->m_defaultDance->m_skeleton, nullptr) << "a still picture, no dancer";
    EXPECT_FALSE(win->m_defaultDance->m_hideHeader);
    EXPECT_EQ(win->m_defaultDance->ExitDestination(*f.package), story::DestinationScreen::StartScreen);

    f.Click("Start");
    for (const char* pick : {"Hide", "Run away"}) {
        ASSERT_TRUE(f.RunUntil([&] { return f.Button(pick).has_value(); }, 30)) << pick;
        f.Click(pick);
    }
    ASSERT_TRUE(f.RunUntil([&] { return f.TopScreen() == "WinScreen"; }, 30));
    f.Run(3);
    EXPECT_EQ(win->Dance(), win->m_defaultDance);
    EXPECT_TRUE(f.HasText("Level complete!"));
    auto* hero = FindByPath(f, "WinScreen/Hero");
    ASSERT_NE(hero, nullptr);
    EXPECT_FLOAT_EQ(hero->GetComponent<engine::ui::Image>()->GetColor().a, 1.0f) << "the still picture shows";
    f.Click("Next +100");
    ASSERT_TRUE(f.RunUntil([&] { return f.TopScreen() == "StartScreen"; }, 10)) << f.TopScreen();
}

// Every level of the chase and of the girl celebrates its own hero: the first chase
// level, which a fresh game plays, ends with the chaser dancing, not Zub's picture.
TEST(ScreenLook, TheFirstChaseLevelEndsWithTheChaserDancing) {
    GameFixture f;
    f.Boot();
    ASSERT_TRUE(f.RunUntil([&] { return f.TopScreen() == "StartScreen" && f.Button("Start"); }, 10));
    auto* win = f.game->GetEngine().FindObjectOfType<story_ui::ContinueUIController>(true);
    ASSERT_NE(win, nullptr);
    f.Click("Start");
    for (const char* pick : {"Run for the door", "Hide under the bed"}) {
        ASSERT_TRUE(f.RunUntil([&] { return f.Button(pick).has_value(); }, 30)) << pick;
        f.Click(pick);
    }
    ASSERT_TRUE(f.RunUntil([&] { return f.TopScreen() == "WinScreen"; }, 30));
    f.Run(3);
    ASSERT_NE(win->Dance(), win->m_defaultDance);
    ASSERT_NE(win->Dance()->m_skeleton, nullptr);
    EXPECT_EQ(win->Dance()->m_skeleton->Name(), "maniac");
    auto* hero = FindByPath(f, "WinScreen/Hero");
    ASSERT_NE(hero, nullptr);
    EXPECT_FLOAT_EQ(hero->GetComponent<engine::ui::Image>()->GetColor().a, 0.0f) << "Zub's still picture gives way to the dancer";
}

// The coloring screen gives the page all the room it has: the whole width, centred
// between the top bar and the palette, and its status line sits in the bar, not on the page.
TEST(ScreenLook, TheColoringPageUsesTheRoomBetweenTheBarAndThePalette) {
    GameFixture f;
    f.Boot();
    ASSERT_TRUE(f.RunUntil([&] { return f.TopScreen() == "StartScreen"; }, 10));
    auto* viewport = FindByPath(f, "ColoringScreen/Viewport");
    auto* back = FindByPath(f, "ColoringScreen/BackButton");
    auto* palette = FindByPath(f, "ColoringScreen/Palette");
    auto* status = FindByPath(f, "ColoringScreen/Status");
    ASSERT_TRUE(viewport && back && palette && status);
    const auto page = ScreenRect(*viewport->GetComponent<engine::ui::RectTransform>());
    const auto bar = ScreenRect(*back->GetComponent<engine::ui::RectTransform>());
    const auto strip = ScreenRect(*palette->GetComponent<engine::ui::RectTransform>());
    EXPECT_NEAR(page.width, 1080, 1) << "the page spans the screen";
    const float above = bar.y - (page.y + page.height);
    const float below = page.y - (strip.y + strip.height);
    EXPECT_GE(above, 0);
    EXPECT_GE(below, 0);
    EXPECT_NEAR(above, below, 2) << "no wide band over the page";
    EXPECT_FALSE(Overlap(page, ScreenRect(*status->GetComponent<engine::ui::RectTransform>())));
}

// The bar is as long as the level's choices need: a two-choice level shows its two
// dots in a short frame at the middle of the screen, every dot inside it, the numbers close by.
TEST(ScreenLook, TheProgressBarIsAsLongAsItsLevelsDots) {
    GameFixture f;
    f.Boot();
    ASSERT_TRUE(f.RunUntil([&] { return f.Button("Start").has_value(); }, 10));
    f.Click("Start");
    ASSERT_TRUE(f.RunUntil([&] { return f.Button("Use tip").has_value(); }, 30));
    f.Run(0.2);
    auto* content = FindByPath(f, "ProgressBar/Content");
    auto* outline = FindByPath(f, "ProgressBar/Outline");
    ASSERT_TRUE(content && outline);
    const auto row = ScreenRect(*content->GetComponent<engine::ui::RectTransform>());
    const auto frame = ScreenRect(*outline->GetComponent<engine::ui::RectTransform>());
    int dots = 0;
    for (const auto& child : content->Children()) {
        if (!child->ActiveSelf() || child->Name().rfind("Page", 0) != 0) continue;
        ++dots;
        const auto dot = ScreenRect(*child->GetComponent<engine::ui::RectTransform>());
        EXPECT_GE(dot.x, row.x);
        EXPECT_LE(dot.x + dot.width, row.x + row.width);
    }
    ASSERT_EQ(dots, 2) << "the first level has two choices";
    EXPECT_LT(row.width, 150) << "room for two dots, not for twelve";
    EXPECT_NEAR(row.x + row.width / 2, 540, 1) << "at the middle of the screen";
    EXPECT_LE(frame.x, row.x);
    EXPECT_GE(frame.x + frame.width, row.x + row.width);
    EXPECT_LT(frame.width, 200);
}
