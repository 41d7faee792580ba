/*
 * Reads small level texts through the scene file builder and checks the star components it makes
 * or the error it raises. The fixture registers a sprite asset kind and the star components. Read
 * then wraps the given objects in a document, adds a scene that is built from it, and steps the
 * engine until that scene is loaded. Correct input is checked field by field, wrong input by its
 * message and its place in the document.
 */
#include "engine/assets/SceneFile.h"
#include "engine/core/Engine.h"
#include "engine/core/Errors.h"
#include "engine/core/Scene.h"
#include "meta/DropAnimation.h"
#include "meta/StarComponent.h"
#include "meta/StarComponents.h"
#include "meta/StarSprite.h"
#include "meta/StarTrail.h"

#include <gtest/gtest.h>

namespace {

struct StarSceneFormat : ::testing::Test {
    engine::Engine engine;
    engine::ComponentRegistry registry;
    engine::Scene* scene = nullptr;

    StarSceneFormat() {
        // Makes a sprite from the key alone and opens no image file, so a test needs nothing on
        // disk.
        registry.RegisterAssetKind("sprites", [](const engine::JsonNode& sprites, engine::SceneFileContext& context) {
            for (const auto& [name, node] : sprites.Members()) context.AddAsset("sprites", node, name, engine::ui::MakeSprite(name));
        });
        meta::RegisterStarComponents(registry);
    }
    void Read(const std::string& objects) {
        // The objects text is spliced in as a JSON array beside one declared sprite, star.
        // Level.json is just the name that errors report.
        auto doc = engine::JsonDocument::Parse(R"({"assets": {"sprites": {"star": {}}}, "objects": )" + objects + "}", "Level.json");
        // The build count grows with each added scene, so repeated calls to Read get different
        // names.
        const std::string name = "Level" + std::to_string(engine.Scenes().BuildCount());
        // The lambda keeps its own copy of the document pointer, because the scene is built during
        // the load. A ContentError from the build comes out of Read.
        engine.Scenes().AddToBuild(name, [this, doc](engine::Scene& s) { engine::SceneFile::Build(s, *doc, ".", registry); });
        auto op = engine.Scenes().LoadSceneAsync(name);
        while (!op->IsDone()) engine.Step(0.25);
        scene = op->GetScene();
    }
};

TEST_F(StarSceneFormat, ReadsStarsWithTheirDropSpriteAndTrail) {
    // The trail states no sorting order of its own; the star's sprite has 4, so 3 is expected.
    // Bounciness is left out as well and must come out as its default, 0.75.
    Read(R"([{"name": "Star2", "components": [
                {"type": "StarSprite", "sprite": "star", "sortingOrder": 4},
                {"type": "DropAnimation", "jumpCount": 2, "jumpVector": [1, 3], "groundLevel": -3.5, "foregroundDelay": 0.25},
                {"type": "Star", "number": 2}],
              "children": [{"name": "Trail", "components": [{"type": "StarTrail"}]}]},
             {"name": "Bonus", "components": [{"type": "Star", "star": "ExtraStar", "extraID": "bonus_cave"}]}])");
    auto* star = scene->FindNode("Star2")->GetComponent<meta::StarComponent>();
    EXPECT_EQ(star->m_type, meta::StarComponent::Type::LevelStar);
    EXPECT_EQ(star->Number(), 2);
    auto* drop = scene->FindNode("Star2")->GetComponent<meta::DropAnimation>();
    EXPECT_EQ(drop->m_jumpCount, 2);
    // Two numbers are enough for the vector: z becomes 0.
    EXPECT_EQ(drop->JumpVector(), (engine::Vec3{1, 3, 0}));
    EXPECT_EQ(drop->m_groundLevel, -3.5f);
    EXPECT_EQ(drop->m_bounciness, 0.75f);
    EXPECT_EQ(drop->m_foregroundDelay, 0.25f);
    EXPECT_EQ(scene->FindNode("Star2")->GetComponent<meta::StarSprite>()->m_sprite->name, "star");
    // The trail is drawn just behind the star.
    EXPECT_EQ(scene->FindNode("Star2/Trail")->GetComponent<meta::StarTrail>()->m_sortingOrder, 3);
    auto* bonus = scene->FindNode("Bonus")->GetComponent<meta::StarComponent>();
    EXPECT_EQ(bonus->m_type, meta::StarComponent::Type::ExtraStar);
    EXPECT_EQ(bonus->m_extraID, "bonus_cave");
}

TEST_F(StarSceneFormat, ReportsBadStarsWithTheirPlace) {
    struct Case {
        const char* components;
        const char* message;
    };
    // One mistake per text, so the message must be about it: Moon comes with a valid number, and
    // the sprite moon is not among the assets Read declares.
    const Case cases[] = {
        {R"([{"type": "Star", "number": 4}])", "a level star is numbered 1, 2 or 3"},
        {R"([{"type": "Star", "star": "Moon", "number": 1}])", "\"Moon\" is not one of LevelStar, ExtraStar"},
        {R"([{"type": "Star", "star": "ExtraStar", "extraID": ""}])", "an extra star needs its placement"},
        {R"([{"type": "DropAnimation", "gravity": 0}])", "gravity must be positive"},
        {R"([{"type": "StarSprite", "sprite": "moon"}])", "no sprites asset \"moon\""},
    };
    for (const auto& c : cases) {
        try {
            // One object with one component, so each error lies at or below
            // /objects/0/components/0.
            Read(std::string(R"([{"name": "S", "components": )") + c.components + "}]");
            ADD_FAILURE() << c.components;
        } catch (const engine::ContentError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("Level.json at /objects/0/components/0"), std::string::npos) << e.what();
        }
    }
}

} // namespace
