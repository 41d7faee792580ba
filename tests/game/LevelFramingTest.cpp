#include "GameFixture.h"

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/draw/Font.h"
#include "engine/draw/FrameRenderer.h"
#include "engine/draw/SpriteLibrary.h"
#include "engine/render/Camera2D.h"
#include "engine/skeleton/Bone.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonComponent.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

using namespace game_test;

namespace {

// Where the hero is drawn, as a rectangle of the level camera's viewport (0..1 shows).
struct ViewBounds {
    float left = std::numeric_limits<float>::max(), bottom = std::numeric_limits<float>::max();
    float right = std::numeric_limits<float>::lowest(), top = std::numeric_limits<float>::lowest();
    int corners = 0;
};

ViewBounds HeroInView(app::Game& game) {
    ViewBounds bounds;
    auto* camera = engine::render::Camera2D::Main(game.GetEngine());
    if (!camera) return bounds;
    auto& scenes = game.GetEngine().Scenes();
    for (int i = 0; i < scenes.SceneCount(); ++i) {
        auto* hero = scenes.GetSceneAt(i).FindNode("Stage/Hero");
        auto* skeleton = hero ? hero->GetComponent<engine::skeleton::SkeletonComponent>() : nullptr;
        if (!skeleton) continue;
        for (const auto& item : skeleton->DrawItems()) {
            for (const auto corner : item.corners) {
                const engine::Vec2 p = camera->WorldToViewportPoint(corner);
                bounds.left = std::min(bounds.left, p.x);
                bounds.right = std::max(bounds.right, p.x);
                bounds.bottom = std::min(bounds.bottom, p.y);
                bounds.top = std::max(bounds.top, p.y);
                ++bounds.corners;
            }
        }
    }
    return bounds;
}

// The hero stands whole in the camera's view, large enough to be seen; at a
// choice its feet are above the choice buttons (whose tops are 30 % up the screen).
void ExpectHeroFramed(app::Game& game, const std::string& where, bool atChoice = true) {
    const ViewBounds b = HeroInView(game);
    ASSERT_GT(b.corners, 0) << where << ": no hero drawn";
    EXPECT_GE(b.left, 0.0f) << where;
    EXPECT_LE(b.right, 1.0f) << where;
    EXPECT_GE(b.bottom, 0.0f) << where;
    EXPECT_LE(b.top, 1.0f) << where;
    EXPECT_GE(b.top - b.bottom, 0.15f) << where << ": the hero is drawn too small to see";
    if (atChoice) {
        EXPECT_GE(b.bottom, 0.28f) << where << ": the hero stands behind the choice buttons";
    }
}

// The level draws a scene behind the hero: beside the hero, left and right of
// it across its height, hardly any pixel of the drawn frame is the renderer's
// clear colour (black), as it would be where nothing lies behind.
void ExpectSceneryBehindHero(app::Game& game, const std::string& where) {
    const ViewBounds b = HeroInView(game);
    ASSERT_GT(b.corners, 0) << where << ": no hero drawn";
    engine::draw::SpriteLibrary sprites(std::filesystem::path(GAME_GENERATED_DIR) / "sprites");
    const auto font = engine::draw::Font::FindChinese();
    ASSERT_TRUE(font);
    engine::draw::FrameRenderer renderer(sprites, *font, 270, 480);
    renderer.Render();
    const int w = renderer.Width(), h = renderer.Height();
    const float band = 0.08f;
    int sampled = 0, clear = 0;
    for (const auto& [x0, x1] : {std::pair{b.left - band, b.left}, std::pair{b.right, b.right + band}}) {
        for (int py = std::max(0, int((1 - b.top) * h)); py < std::min(h, int((1 - b.bottom) * h)); ++py) {
            const auto* row = renderer.Data() + static_cast<std::ptrdiff_t>(py) * renderer.Stride();
            for (int px = std::max(0, int(x0 * w)); px < std::min(w, int(x1 * w)); ++px) {
                std::uint32_t argb = 0;
                std::memcpy(&argb, row + static_cast<std::ptrdiff_t>(px) * 4, 4);
                ++sampled;
                if ((argb & 0x00ffffffu) == 0) ++clear;
            }
        }
    }
    ASSERT_GT(sampled, 100) << where << ": too little room beside the hero to look at";
    EXPECT_LT(clear, sampled / 20) << where << ": " << clear << " of " << sampled
                                   << " pixels beside the hero show nothing behind it";
}

// Rows of a frame (top row first) that differ between two renders, within columns [x0, x1).
std::vector<int> RowsThatDiffer(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b, int w, int h, int x0, int x1) {
    std::vector<int> rows;
    for (int y = 0; y < h; ++y) {
        for (int x = std::max(0, x0); x < std::min(w, x1); ++x) {
            const auto i = static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x);
            if (a[i] != b[i]) {
                rows.push_back(y);
                break;
            }
        }
    }
    return rows;
}

std::vector<std::uint32_t> Frame(engine::draw::FrameRenderer& renderer) {
    renderer.Invalidate();
    renderer.Render();
    const int w = renderer.Width(), h = renderer.Height();
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    for (int y = 0; y < h; ++y) {
        std::memcpy(pixels.data() + static_cast<std::ptrdiff_t>(y) * w, renderer.Data() + static_cast<std::ptrdiff_t>(y) * renderer.Stride(),
                    static_cast<std::size_t>(w) * 4);
    }
    return pixels;
}

// The hero's feet stand on the floor drawn behind it: the lowest row of the
// hero's own pixels lies on the floor's top edge line, neither above the
// floor's first row nor further below it than the line is thick. The hero's
// and the floor's pixels are found by drawing the frame with the hero, and
// then the floor, left out (with the rest of the scenery left out, so a
// backdrop of the floor's own colour cannot hide its edge).
void ExpectFeetOnTheFloor(app::Game& game, const std::string& where) {
    engine::Node* hero = nullptr;
    std::vector<engine::Node*> floor, scenery;
    auto& scenes = game.GetEngine().Scenes();
    for (int i = 0; i < scenes.SceneCount(); ++i) {
        auto& scene = scenes.GetSceneAt(i);
        if (auto* node = scene.FindNode("Stage/Hero")) hero = node;
        if (auto* background = scene.FindNode("Stage/Background")) {
            for (const auto& child : background->Children()) {
                const std::string& name = child->Name();
                const bool isFloor = name == "Floor" || name == "FloorBehind" || name == "Ground" || name == "GroundBehind";
                (isFloor ? floor : scenery).push_back(child.get());
            }
        }
    }
    ASSERT_TRUE(hero) << where;
    ASSERT_FALSE(floor.empty()) << where << ": no floor drawn";
    const ViewBounds b = HeroInView(game);
    ASSERT_GT(b.corners, 0) << where << ": no hero drawn";
    auto* camera = engine::render::Camera2D::Main(game.GetEngine());
    ASSERT_TRUE(camera);

    engine::draw::SpriteLibrary sprites(std::filesystem::path(GAME_GENERATED_DIR) / "sprites");
    const auto font = engine::draw::Font::FindChinese();
    ASSERT_TRUE(font);
    engine::draw::FrameRenderer renderer(sprites, *font, 540, 960);
    const int w = renderer.Width(), h = renderer.Height();
    const auto all = Frame(renderer);
    hero->SetActive(false);
    const auto withoutHero = Frame(renderer);
    for (auto* node : scenery) node->SetActive(false);
    const auto floorAlone = Frame(renderer);
    for (auto* node : floor) node->SetActive(false);
    const auto noBackground = Frame(renderer);
    for (auto* node : floor) node->SetActive(true);
    for (auto* node : scenery) node->SetActive(true);
    hero->SetActive(true);

    // Under the hero's middle, where the feet are; the floor is looked at in the same columns.
    const int x0 = int((b.left + (b.right - b.left) * 0.25f) * float(w)), x1 = int((b.right - (b.right - b.left) * 0.25f) * float(w));
    const auto heroRows = RowsThatDiffer(all, withoutHero, w, h, x0, x1);
    const auto floorRows = RowsThatDiffer(floorAlone, noBackground, w, h, x0, x1);
    ASSERT_FALSE(heroRows.empty()) << where << ": the hero draws nothing under its middle";
    ASSERT_FALSE(floorRows.empty()) << where << ": no floor under the hero";
    const auto worldY = [&](int row) { return camera->ViewportToWorldPoint({0.5f, 1.0f - (float(row) + 0.5f) / float(h)}).y; };
    const float feet = worldY(heroRows.back());
    const float floorTop = worldY(floorRows.front());
    EXPECT_LE(feet, floorTop + 0.04f) << where << ": the feet float " << feet - floorTop << " units above the floor";
    EXPECT_GE(feet, floorTop - 0.36f) << where << ": the feet sink " << floorTop - feet << " units into the floor";
}

engine::skeleton::SkeletonComponent* Hero(app::Game& game) {
    auto& scenes = game.GetEngine().Scenes();
    for (int i = 0; i < scenes.SceneCount(); ++i) {
        auto* hero = scenes.GetSceneAt(i).FindNode("Stage/Hero");
        if (auto* skeleton = hero ? hero->GetComponent<engine::skeleton::SkeletonComponent>() : nullptr) return skeleton;
    }
    return nullptr;
}

bool ChoiceWaits(const GameFixture& f) {
    const auto buttons = f.Screen().buttons;
    return std::any_of(buttons.begin(), buttons.end(), [](const auto& b) { return b.key != engine::Key::None; });
}

struct ShippedLevel {
    story::Story story;
    int index;
    const char* scene;
};

class LevelFraming : public ::testing::TestWithParam<ShippedLevel> {};

} // namespace

TEST_P(LevelFraming, TheHeroStandsInTheCamerasViewAtTheFirstChoice) {
    const ShippedLevel level = GetParam();
    GameFixture f;
    f.store->SetInt("LastPlayedStory", static_cast<int>(level.story));
    f.store->SetInt("LastUnlocked", level.index);
    f.Boot();
    ASSERT_TRUE(f.RunUntil([&] { return f.TopScreen() == "StartScreen" && f.Button("Start"); }, 10)) << f.TopScreen();
    f.Click("Start");
    ASSERT_TRUE(f.RunUntil([&] { return ChoiceWaits(f); }, 30)) << level.scene << ": no choice came";
    ExpectHeroFramed(*f.game, std::string(level.scene) + " at its first choice");
    ExpectSceneryBehindHero(*f.game, std::string(level.scene) + " at its first choice");
    ExpectFeetOnTheFloor(*f.game, std::string(level.scene) + " at its first choice");
}

INSTANTIATE_TEST_SUITE_P(EveryShippedScene, LevelFraming,
                         ::testing::Values(ShippedLevel{story::Story::ZubStory, 0, "Zub_01"}, ShippedLevel{story::Story::ZubStory, 1, "Zub_02"},
                                           ShippedLevel{story::Story::ZubStory, 2, "Zub_03"}, ShippedLevel{story::Story::ZubStory, 3, "Zub_04"},
                                           ShippedLevel{story::Story::GirlStory, 0, "Girl_01"}, ShippedLevel{story::Story::GirlStory, 1, "Girl_02"},
                                           ShippedLevel{story::Story::GirlStory, 2, "Girl_03"},
                                           ShippedLevel{story::Story::ManiacLateSpaceEarly, 0, "Maniac_Late_1"},
                                           ShippedLevel{story::Story::ManiacLateSpaceEarly, 1, "Maniac_Late_2"},
                                           ShippedLevel{story::Story::ManiacLateSpaceEarly, 2, "Maniac_Space_1"},
                                           ShippedLevel{story::Story::ManiacLateSpaceEarly, 3, "Maniac_Space_2"},
                                           ShippedLevel{story::Story::ManiacLateSpaceEarly, 4, "Maniac_Early_1"},
                                           ShippedLevel{story::Story::ManiacLateSpaceEarly, 5, "Maniac_Early_2"}),
                         [](const auto& info) { return std::string(info.param.scene); });

TEST(LevelFraming, TheCameraFollowingZubsHeadKeepsHimInViewToTheWin) {
    GameFixture f;
    f.store->SetInt("LastPlayedStory", static_cast<int>(story::Story::ZubStory));
    f.store->SetInt("LastUnlocked", 0);
    f.Boot();
    ASSERT_TRUE(f.RunUntil([&] { return f.Button("Start").has_value(); }, 10));
    f.Click("Start");
    ASSERT_TRUE(f.RunUntil([&] { return f.Button("Hide").has_value(); }, 30));
    f.Click("Hide");
    ASSERT_TRUE(f.RunUntil([&] { return f.Button("Run away").has_value(); }, 30));
    ExpectHeroFramed(*f.game, "Zub_01 at its second choice");
    f.Click("Run away");
    // The story goes on from 9 s; from 11 s the camera follows Zub's head (size 7), fully from 11.5 s.
    // Meanwhile Zub runs, and his tail, a loose bone, swings to the bobbing of his run.
    auto* hero = Hero(*f.game);
    ASSERT_TRUE(hero);
    float lowest = 360, highest = -360;
    for (int frame = 0; frame < 179; ++frame) {
        f.game->Step();
        const float tail = hero->GetSkeleton()->FindBone("bone_Tail")->rotation;
        lowest = std::min(lowest, tail);
        highest = std::max(highest, tail);
    }
    EXPECT_GT(highest - lowest, 3.0f) << "the tail swings visibly while Zub runs";
    ASSERT_EQ(f.TopScreen(), "LevelScreen");
    ExpectHeroFramed(*f.game, "Zub_01 with the camera on his head", false);
}
