/*
 * Checks two components that set up a skeleton from their own fields: one starts looping
 * animations on a skeleton's tracks, the other registers a replacement material with a skeleton
 * graphic. Both tests build their nodes by hand in an empty scene that the fixture has loaded,
 * fill in the fields, then let the engine run or wake the component and read the result from the
 * skeleton side.
 */
#include "playback/MultiAnimation.h"

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/skeleton/Animation.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/SkeletonComponent.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/skeleton/SkeletonJson.h"
#include "engine/skeleton/TrackEntry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

namespace {

// A skeleton just big enough for the tests: one bone, one slot with one attachment, and two
// animations of different length without any keys.
std::shared_ptr<engine::skeleton::SkeletonData> Data() {
    return engine::skeleton::SkeletonJson::Parse(R"({
      "bones": [{"name": "root"}],
      "slots": [{"name": "body", "bone": "root", "attachment": "body"}],
      "skins": {"default": {"body": {"body": {"image": "hero_body", "width": 10, "height": 10}}}},
      "animations": {"Walk": {"duration": 1}, "Blink": {"duration": 0.5}}
    })",
                                                 "test skeleton");
}

struct SkeletonScene : ::testing::Test {
    engine::Engine engine;
    engine::Scene* scene = nullptr;
    SkeletonScene() {
        engine.Scenes().AddToBuild("S", {});
        auto op = engine.Scenes().LoadSceneAsync(0);
        // A frame of zero length lets the load go through without moving time on; the scene is
        // taken from the operation only after it.
        engine.Step(0);
        scene = op->GetScene();
    }
};

} // namespace

TEST_F(SkeletonScene, MultiAnimationLoopsOneAnimationPerTrackFromTheStart) {
    auto& node = scene->CreateNode("Hero");
    auto& skeleton = node.AddComponent<engine::skeleton::SkeletonComponent>();
    skeleton.SetSkeletonData(Data());
    auto& multi = node.AddComponent<story::MultiAnimation>();
    multi.m_skeleton = engine::Ref<engine::Component>(&skeleton);
    multi.m_animations = {"Walk", "Blink"};
    // A quarter of a second is shorter than both animations (1 s and 0.5 s), so neither has
    // reached its end when the tracks are read.
    engine.Step(0.25);
    auto* state = skeleton.GetAnimationState();
    for (int track = 0; track < 2; ++track) {
        auto entry = state->GetCurrent(track);
        ASSERT_TRUE(entry) << track;
        // The track number is also the index in m_animations: "Walk" plays on track 0 and "Blink"
        // on track 1.
        EXPECT_EQ(entry->GetAnimation()->Name(), multi.m_animations[static_cast<std::size_t>(track)]);
        EXPECT_TRUE(entry->Loop());
    }
}

TEST_F(SkeletonScene, AMaterialOverrideIsRegisteredWhenTheComponentWakes) {
    auto& canvas = scene->CreateNode("Canvas");
    canvas.AddComponent<engine::ui::RectTransform>();
    canvas.AddComponent<engine::ui::Canvas>();
    auto& node = canvas.CreateChild("Bubble");
    node.AddComponent<engine::ui::RectTransform>();
    auto& graphic = node.AddComponent<engine::skeleton::SkeletonGraphic>();
    graphic.SetSkeletonData(Data());
    const auto original = engine::ui::TextureRef::Of(std::make_shared<int>(1), 4, 4, "atlas");
    const auto glow = engine::ui::MaterialRef::Of(std::make_shared<int>(2), "glow");
    // The node is switched off before the component is added, so it does not wake while its fields
    // are still unset. Switching the node on again further down is what registers the override,
    // hence the check on either side of that call.
    node.SetActive(false);
    auto& material = node.AddComponent<story::SkeletonMaterialOverride>();
    material.m_graphic = engine::Ref<engine::Component>(&graphic);
    material.m_original = original;
    material.m_replacement = glow;
    EXPECT_FALSE(graphic.MaterialOverride(original));
    node.SetActive(true);
    ASSERT_TRUE(graphic.MaterialOverride(original));
    EXPECT_EQ(*graphic.MaterialOverride(original), glow);
}
