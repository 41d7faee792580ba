/*
 * Runs small scene components frame by frame and checks the node state or events they leave
 * behind: steady movement, layout copying, a story filter and a self-closing animation screen.
 * Components are added and given their fields first and then started by a frame or by activation,
 * since several of them act on what they find at that moment. Steps are fractions such as an
 * eighth of a second, which binary floating point holds exactly.
 */
#include "tests/monetisation/RegionalFixture.h"

#include "engine/ui/Layout.h"
#include "regional/PermanentMovement.h"
#include "regional/RectClone.h"
#include "regional/RotateByY.h"
#include "regional/StoryDependant.h"
#include "regional/UIAnimation.h"
#include "engine/timeline/TimelineAsset.h"
#include "engine/timeline/TimelinePlayer.h"
#include "screens/ScreenBehaviour.h"
#include "screens/ScreenManager.h"

#include <cmath>

using namespace regional;

namespace {
struct SceneBehavioursTest : RegionalFixture {};
} // namespace

TEST_F(SceneBehavioursTest, MovementDriftsSteadilyWithAWobbleThatNeverAccumulates) {
    auto& node = engine.Scenes().PersistentScene().CreateNode("Cloud");
    auto& move = node.AddComponent<PermanentMovement>();
    move.m_speed = {2, 0, 0};
    move.m_sinAmplitude = {0, 10, 0};
    move.m_sinPeriod = 1.5f;
    auto& spin = node.AddComponent<RotateByY>();
    (void)spin;
    engine.Step(0); // starts
    // 64 steps of 0.125 make 8 seconds, so x ends near 16 and the rotation near -480, which is not
    // wrapped to a full turn.
    for (int i = 0; i < 64; ++i) engine.Step(0.125);
    const double t = engine.Time().GameSeconds();
    EXPECT_NEAR(node.transform.localPosition.x, 2 * t, 1e-3);
    // The wobble is the sine at the current time, not a sum of past offsets. Despite its name,
    // m_sinPeriod multiplies the time: at 8 seconds the angle is 12 radians and y about -5.4.
    EXPECT_NEAR(node.transform.localPosition.y, 10 * std::sin(1.5 * t), 1e-3);
    EXPECT_NEAR(node.transform.localRotation, -60 * t, 1e-3);
}

TEST_F(SceneBehavioursTest, ACloneCopiesTheOriginalsLayoutOnlyWhenItMoved) {
    auto& original = engine::ui::Layout::Rect(*canvas, "Original", 100, 200, 300, 400, engine::ui::Layout::LOWER_LEFT).GetNode();
    auto& cloneNode = engine::ui::Layout::Stretch(*canvas, "Clone").GetNode();
    auto& clone = cloneNode.AddComponent<RectClone>();
    clone.m_original = engine::Ref<engine::ui::RectTransform>(original.GetComponent<engine::ui::RectTransform>());
    engine.Step(0);
    auto* own = cloneNode.GetComponent<engine::ui::RectTransform>();
    // The two nodes start with different anchors, so the corners are compared in world space,
    // where equal means the same place.
    EXPECT_EQ(own->GetWorldCorners(), original.GetComponent<engine::ui::RectTransform>()->GetWorldCorners());

    // Untouched, the clone may be moved by others; only a change of the original copies again.
    own->SetAnchoredPosition({5, 5});
    engine.Step(0);
    EXPECT_EQ(own->AnchoredPosition(), (engine::Vec2{5, 5}));
    original.GetComponent<engine::ui::RectTransform>()->SetAnchoredPosition({150, 250});
    engine.Step(0);
    EXPECT_EQ(own->GetWorldCorners(), original.GetComponent<engine::ui::RectTransform>()->GetWorldCorners());
}

TEST_F(SceneBehavioursTest, StoryDependantActsOnlyInItsStoryLine) {
    int raised = 0;
    // Declared after the counter, so the handlers are dropped before the variable they write to.
    engine::SubscriptionBag subscriptions;
    for (auto storyLine : {story::Story::ZubStory, story::Story::GirlStory}) {
        auto& node = engine.Scenes().PersistentScene().CreateNode("Reaction");
        // Kept inactive until the story line and the handler are set, because activation is what
        // raises the action; no frame runs before the count is checked.
        node.SetActive(false);
        auto& reaction = node.AddComponent<StoryDependant>();
        reaction.m_story = storyLine;
        subscriptions += reaction.m_action.Subscribe([&] { ++raised; });
        node.SetActive(true);
    }
    EXPECT_EQ(raised, 1); // the level state plays the first story line
}

TEST_F(SceneBehavioursTest, AnAnimationScreenClosesItselfAtTheEndAndThenResolvesItsRequest) {
    auto& node = engine::ui::Layout::Stretch(*canvas, "Intro").GetNode();
    auto& screen = node.AddComponent<screens::ScreenBehaviour>("intro");
    auto& player = node.AddComponent<engine::timeline::TimelinePlayer>();
    player.SetAsset(engine::timeline::TimelineAsset::Create("intro", 1.0));
    auto& animation = node.AddComponent<regional::UIAnimation>();
    animation.m_director = engine::Ref<engine::timeline::TimelinePlayer>(&player);
    engine::SubscriptionBag subscriptions;
    // Hands the pushed request to the animation, which holds it until the end and then lets go of
    // it.
    subscriptions += screen.Requested().Subscribe([&animation](screens::RequestPtr r) { animation.OnRequest(std::move(r)); });
    node.SetActive(false);
    engine.Step(0);

    auto request = std::make_shared<screens::Request>();
    screens->Push("intro", request, {});
    StepSeconds(0.5);
    animation.PlayAnimation();
    // The animation lasts 1 second and counts from PlayAnimation: 0.75 seconds in, it still runs,
    // although 1.25 have passed since the push. The next second takes it to 1.75, past the end.
    StepSeconds(0.75);
    EXPECT_EQ(screens->GetTopScreen(), "intro");
    EXPECT_FALSE(request->IsResolved());
    StepSeconds(1.0);
    EXPECT_NE(screens->GetTopScreen(), "intro");
    EXPECT_TRUE(request->IsResolved());
    EXPECT_EQ(animation.request, nullptr);
}
