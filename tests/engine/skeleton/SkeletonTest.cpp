/*
 * Runs the skeleton code from bare bones up to scene components. Rig builds a three-bone chain
 * whose animations give values that can be worked out by hand. AnimationState advances its tracks
 * in Update and poses a Skeleton in Apply, while subscribers write a log whose order is checked.
 * The component tests step a whole Engine instead, and check that rig pixels become world units,
 * that a follower reads the finished pose and that UI drawing honours overrides. Rotations are in
 * degrees, counter-clockwise.
 */
#include "engine/core/Engine.h"
#include "engine/core/Errors.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Attachment.h"
#include "engine/skeleton/BoneFollower.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonComponent.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/skeleton/Skin.h"
#include "engine/skeleton/TrackEntry.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace engine;
using namespace engine::skeleton;

namespace {

// root -> arm -> hand; "spin" turns the arm a full 360 over 1 s, "raise" holds it at 90,
// "rest" at 0; "step" raises an event at 0.5 s.
std::shared_ptr<SkeletonData> Rig() {
    // Bones are numbered as they are added: root 0, arm 1, hand 2. Unrotated, the hand sits at 10
    // + 5 = 15 along x.
    auto data = std::make_shared<SkeletonData>("rig");
    data->AddBone("root");
    auto& arm = data->AddBone("arm", "root");
    arm.x = 10;
    auto& hand = data->AddBone("hand", "arm");
    hand.x = 5;
    const int a = data->FindBoneIndex("arm");
    auto& rest = data->AddAnimation("rest");
    // One key holds the angle throughout; SetDuration gives the animation its length of 1 s, which
    // a single key at time 0 does not express.
    rest.KeyRotate(a, 0, 0);
    rest.SetDuration(1);
    auto& raise = data->AddAnimation("raise");
    raise.KeyRotate(a, 0, 90);
    raise.SetDuration(1);
    auto& step = data->AddAnimation("step");
    data->AddEvent("footfall").intValue = 3;
    step.KeyEvent(0.5f, data->FindEventIndex("footfall"));
    // Root moves in x from 0 to 4 over 1 s, so x is 3 at 0.75 s. The last key also gives step its
    // length of 1 s.
    step.KeyTranslate(0, 0, 0, 0);
    step.KeyTranslate(0, 1, 4, 0);
    return data;
}

TEST(SkeletonTest, WorldTransformsComposeParentsFirstAndBonesAreFoundByName) {
    Skeleton skeleton(Rig());
    Bone* arm = skeleton.FindBone("arm");
    Bone* hand = skeleton.FindBone("hand");
    ASSERT_TRUE(arm && hand);
    EXPECT_EQ(skeleton.FindBone("tail"), nullptr);
    EXPECT_EQ(hand->WorldPosition(), Vec2(15, 0));
    arm->rotation = 90;
    // The update carries the arm's turn to its child: the hand's offset (5, 0) becomes (0, 5),
    // which puts it at (10, 5).
    skeleton.UpdateWorldTransform();
    EXPECT_NEAR(hand->WorldX(), 10, 1e-5f);
    EXPECT_NEAR(hand->WorldY(), 5, 1e-5f);
    EXPECT_NEAR(hand->WorldRotation(), 90, 1e-4f);
    EXPECT_EQ(arm->AppliedRotation(), 90.0f);
    const Vec2 back = arm->WorldToLocal(hand->WorldPosition());
    EXPECT_NEAR(back.x, 5, 1e-5f);
    EXPECT_NEAR(back.y, 0, 1e-5f);
    skeleton.scaleX = -1; // flipped
    skeleton.UpdateWorldTransform();
    EXPECT_NEAR(hand->WorldX(), -10, 1e-5f);
}

class AnimationStateTest : public ::testing::Test {
protected:
    // skeleton and state are built from data, so it is declared first. The subscriptions come
    // after state and log, which they use, and so are destroyed before them.
    std::shared_ptr<SkeletonData> data = Rig();
    Skeleton skeleton{data};
    AnimationState state{data};
    std::vector<std::string> log;
    Subscription a = state.Started.Subscribe([this](TrackEntry& e) { log.push_back("start " + Name(e)); });
    Subscription b = state.Completed.Subscribe([this](TrackEntry& e) { log.push_back("complete " + Name(e)); });
    Subscription c = state.Ended.Subscribe([this](TrackEntry& e) { log.push_back("end " + Name(e)); });
    Subscription d = state.EventRaised.Subscribe([this](TrackEntry&, const EventData& ev) {
        log.push_back("event " + ev.name + " " + std::to_string(ev.intValue));
    });

    static std::string Name(const TrackEntry& e) { return e.GetAnimation() ? e.GetAnimation()->Name() : "<empty>"; }
    // Bones change in Apply, so a check on them needs both calls, Update first: Apply poses the
    // time that Update has reached.
    void Step(float dt, int n = 1) {
        for (int i = 0; i < n; ++i) {
            state.Update(dt);
            state.Apply(skeleton);
        }
    }
    float ArmRotation() const { return skeleton.FindBone("arm")->rotation; }
};

TEST_F(AnimationStateTest, LoopsCompleteEveryLapAndRaiseTheirEventsEachTime) {
    state.SetAnimation(0, "step", true);
    Step(0.25f, 8);
    // Eight steps of 0.25 make 2 s, two laps. The event falls at 0.5 and 1.5 s, ahead of the
    // completions at 1 and 2 s.
    EXPECT_EQ(log, (std::vector<std::string>{"start step", "event footfall 3", "complete step", "event footfall 3", "complete step"}));
    EXPECT_FLOAT_EQ(skeleton.FindBone("root")->x, 0.0f) << "back at the start of the third lap";
}

TEST_F(AnimationStateTest, AnimationsOnceCompleteOnceHoldTheirLastPoseAndQueueTheNext) {
    auto first = state.SetAnimation(0, "step", false);
    // A delay of 0 is replaced by the time at which the entry ahead finishes, here 1 s after its
    // start.
    auto queued = state.AddAnimation(0, "raise", true, 0);
    EXPECT_EQ(queued->Delay(), 1.0f);
    Step(0.25f, 3);
    EXPECT_FLOAT_EQ(skeleton.FindBone("root")->x, 3.0f);
    Step(0.25f, 1); // 1.0: step completes and raise takes over without a mix
    EXPECT_EQ(log, (std::vector<std::string>{"start step", "event footfall 3", "complete step", "end step", "start raise"}));
    EXPECT_TRUE(first->IsComplete());
    EXPECT_TRUE(first->HasEnded());
    EXPECT_EQ(state.GetCurrent(0), queued);
    EXPECT_FLOAT_EQ(ArmRotation(), 90.0f);
}

TEST_F(AnimationStateTest, ACrossFadeBlendsOverTheMixAndAnEmptyAnimationFadesOutToTheSetupPose) {
    // The state shares this data, so a mix set now still counts. It has to be in place before the
    // change, when the new entry gets its mix duration.
    data->SetMix("rest", "raise", 1.0f);
    state.SetAnimation(0, "rest", true);
    Step(0.25f);
    auto raise = state.SetAnimation(0, "raise", true);
    EXPECT_EQ(raise->MixDuration(), 1.0f);
    Step(0.5f);
    // Half of the 1 s mix has passed: 0 * 0.5 + 90 * 0.5 = 45.
    EXPECT_FLOAT_EQ(ArmRotation(), 45.0f);
    Step(0.5f);
    EXPECT_FLOAT_EQ(ArmRotation(), 90.0f);
    Step(0.25f);
    EXPECT_EQ(raise->MixingFrom(), nullptr);
    log.clear();
    state.SetEmptyAnimation(0, 0.5f);
    Step(0.25f);
    // The empty animation fades from 90 towards the arm's setup rotation of 0 over 0.5 s, so
    // half-way is 45 again.
    EXPECT_FLOAT_EQ(ArmRotation(), 45.0f);
    Step(0.25f);
    EXPECT_FLOAT_EQ(ArmRotation(), 0.0f);
    Step(0.25f);
    EXPECT_EQ(state.GetCurrent(0), nullptr) << "the track is clear once faded out";
    EXPECT_FLOAT_EQ(ArmRotation(), 0.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"start <empty>", "end raise", "end <empty>"}));
}

TEST_F(AnimationStateTest, AnEntryQueuedBehindALoopTakesOverAtTheEndOfTheRunningLap) {
    state.SetAnimation(0, "step", true);
    Step(0.5f, 3); // 1.5 s: in the second lap
    auto next = state.AddAnimation(0, "raise", false, 0);
    // Measured from the start of the current entry. At 1.5 s the 1 s loop is in its second lap,
    // which ends at 2 s; the steps below reach 1.75 and then 2.
    EXPECT_EQ(next->Delay(), 2.0f);
    Step(0.25f);
    EXPECT_NE(state.GetCurrent(0), next);
    Step(0.25f);
    EXPECT_EQ(state.GetCurrent(0), next);
    EXPECT_FLOAT_EQ(ArmRotation(), 90.0f);
}

TEST_F(AnimationStateTest, AMixOutOfZeroMakesTheNextChangeCut) {
    data->SetMix("rest", "raise", 1.0f);
    // The outgoing entry's own mix-out beats the 1 s mix in the data. With that mix, the arm would
    // stand at 90 * 0.25 = 22.5 after the next step.
    state.SetAnimation(0, "rest", true)->SetMixOutDuration(0);
    Step(0.25f);
    auto raise = state.SetAnimation(0, "raise", true);
    EXPECT_EQ(raise->MixDuration(), 0.0f);
    EXPECT_EQ(raise->MixingFrom(), nullptr);
    Step(0.25f);
    EXPECT_FLOAT_EQ(ArmRotation(), 90.0f);
}

TEST_F(AnimationStateTest, HigherTracksOverrideAndTimeScalesSlowTheState) {
    state.SetAnimation(0, "rest", true);
    state.SetAnimation(1, "raise", true);
    Step(0.25f);
    // Track 0 asks for 0 and track 1 for 90 on the same bone; the higher track has the last word.
    EXPECT_FLOAT_EQ(ArmRotation(), 90.0f);
    state.ClearTrack(1);
    state.SetTimeScale(0.5f);
    auto step = state.SetAnimation(2, "step", true);
    step->SetTimeScale(2);
    Step(0.25f);
    // Both scales multiply: 0.25 * 0.5 * 2 = 0.25.
    EXPECT_FLOAT_EQ(step->TrackTime(), 0.25f);
}

TEST_F(AnimationStateTest, HandlersMayChangeTracksWhileBeingNotified) {
    // This handler replaces track 0 while the state is still reporting on it, so the state has to
    // tolerate changes to its tracks from inside a notification. Release keeps the handler
    // subscribed after the temporary Subscription is gone.
    state.Completed.Subscribe([this](TrackEntry& e) {
        if (Name(e) == "step") state.SetAnimation(0, "raise", true);
    }).Release();
    state.SetAnimation(0, "step", false);
    Step(0.5f, 2);
    ASSERT_TRUE(state.GetCurrent(0));
    EXPECT_EQ(Name(*state.GetCurrent(0)), "raise");
    EXPECT_THROW(state.SetAnimation(0, "fly", true), std::invalid_argument);
}

TEST(SkinTest, SkinsCombineAndSwappingASkinShowsItsAttachmentsAtOnce) {
    auto data = std::make_shared<SkeletonData>();
    data->AddBone("root");
    // Slots are numbered as added, hair 0 and shirt 1, and skins address them by that number.
    data->AddSlot("hair", "root", "hair");
    data->AddSlot("shirt", "root", "shirt");
    auto& base = data->AddSkin("default");
    base.SetAttachment(0, "hair", std::make_shared<Attachment>("hair", ui::MakeSprite("hair_plain")));
    base.SetAttachment(1, "shirt", std::make_shared<Attachment>("shirt", ui::MakeSprite("shirt_plain")));
    data->AddSkin("curly").SetAttachment(0, "hair", std::make_shared<Attachment>("hair", ui::MakeSprite("hair_curly")));
    data->AddSkin("stripes").SetAttachment(1, "shirt", std::make_shared<Attachment>("shirt", ui::MakeSprite("shirt_stripes")));

    Skeleton skeleton(data);
    EXPECT_EQ(skeleton.Slots()[0]->GetAttachment()->Sprite()->name, "hair_plain") << "the default skin serves without a skin";
    auto combined = std::make_shared<Skin>("default");
    combined->AddSkin(*data->FindSkin("curly"));
    combined->AddSkin(*data->FindSkin("stripes"));
    skeleton.SetSkin(combined);
    EXPECT_EQ(skeleton.Slots()[0]->GetAttachment()->Sprite()->name, "hair_curly");
    EXPECT_EQ(skeleton.Slots()[1]->GetAttachment()->Sprite()->name, "shirt_stripes");
    EXPECT_EQ(combined->RemoveAttachmentsNamed("hair"), 1);
    EXPECT_EQ(combined->RemoveAttachmentsNamed("hat"), 0);
    // The slot looks its attachment up again here. combined no longer has hair, so the search goes
    // on to the default skin.
    skeleton.SetSlotsToSetupPose();
    EXPECT_EQ(skeleton.Slots()[0]->GetAttachment()->Sprite()->name, "hair_plain") << "a missing attachment falls back to the default skin";
    EXPECT_THROW(skeleton.SetSkin("armour"), KeyNotFoundError);
}

class SkeletonComponentTest : public ::testing::Test {
protected:
    Engine engine;
    Scene& scene = engine.Scenes().PersistentScene();
};

TEST_F(SkeletonComponentTest, TheSceneSkeletonAnimatesEachFrameAndLetsOthersAdjustBonesAfterThePose) {
    Node& hero = scene.CreateNode("Hero");
    hero.transform.localPosition = {100, 50, 0};
    hero.transform.localScale = {2, 2, 1};
    auto& component = hero.AddComponent<SkeletonComponent>();
    int rebuilt = 0;
    auto r = component.Rebuilt.Subscribe([&](AnimatedSkeleton&) { ++rebuilt; });
    auto rig = Rig();
    rig->SetPixelsPerUnit(10); // ten of the rig's pixels to a world unit
    component.SetSkeletonData(rig);
    EXPECT_EQ(rebuilt, 1);
    component.GetAnimationState()->SetAnimation(0, "raise", true);
    // Like bone inertia: add to a bone after the animation and recompute it.
    auto after = component.AfterWorldPose.Subscribe([](AnimatedSkeleton& s) {
        Bone* hand = s.GetSkeleton()->FindBone("hand");
        // The raise animation keys the arm alone, so nothing resets the hand: 10 degrees more on
        // each of two frames make 20. Updating this one bone is enough, as it has no children.
        hand->rotation += 10;
        hand->UpdateWorldTransform();
    });
    engine.Step(0.25);
    engine.Step(0.25);
    Skeleton& skeleton = *component.GetSkeleton();
    EXPECT_FLOAT_EQ(skeleton.Time(), 0.5f);
    EXPECT_FLOAT_EQ(skeleton.FindBone("hand")->rotation, 20.0f) << "unkeyed bones carry what was added on every update";
    const Vec2 hand = component.BoneWorldPosition(*skeleton.FindBone("hand"));
    // The hand at (10, 5) pixels is (1, 0.5) units, twice that by the node's scale.
    EXPECT_NEAR(hand.x, 102, 1e-4f);
    EXPECT_NEAR(hand.y, 51, 1e-4f);
    component.SetTimeScale(0);
    engine.Step(0.25);
    EXPECT_FLOAT_EQ(skeleton.Time(), 0.5f) << "a frozen skeleton's time stands still";
}

TEST_F(SkeletonComponentTest, ABoneFollowerStaysOnItsBoneLateInEveryFrame) {
    Node& hero = scene.CreateNode("Hero");
    hero.transform.localPosition = {100, 0, 0};
    auto& skeleton = hero.AddComponent<SkeletonComponent>();
    auto rig = Rig();
    rig->SetPixelsPerUnit(5);
    skeleton.SetSkeletonData(rig);
    skeleton.GetAnimationState()->SetAnimation(0, "raise", true);
    Node& bubble = scene.CreateNode("Bubble");
    bubble.transform.localPosition = {0, 0, -1};
    auto& follower = bubble.AddComponent<BoneFollower>();
    EXPECT_FALSE(follower.SetBone(Ref<AnimatedSkeleton>(&skeleton), "bone_Tail"));
    ASSERT_TRUE(follower.SetBone(Ref<AnimatedSkeleton>(&skeleton), "hand"));
    follower.SetOffset({0, 2});
    // The offset set after SetBone does not show yet: y is 0 until the next frame.
    EXPECT_EQ(bubble.WorldPosition(), Vec3(103, 0, -1)) << "placed at once, in the setup pose: 15 pixels are 3 units";
    engine.Step(0.25);
    // Raised, the hand is at (10, 5) pixels, or (2, 1) units at 5 to a unit: x is 100 + 2, y is 1
    // plus the offset of 2. The offset stays upright although the hand is turned 90 degrees, and
    // the bubble keeps its own z.
    EXPECT_NEAR(bubble.WorldPosition().x, 102, 1e-4f);
    EXPECT_NEAR(bubble.WorldPosition().y, 3, 1e-4f);
    EXPECT_EQ(bubble.WorldPosition().z, -1.0f);
    engine.DestroyImmediate(hero);
    engine.Step(0.25); // the skeleton is gone: the bubble stays where it was
    EXPECT_NEAR(bubble.WorldPosition().y, 3, 1e-4f);
}

TEST_F(SkeletonComponentTest, TheUiGraphicDrawsAttachmentsWithTextureAndMaterialOverrides) {
    auto atlas = ui::TextureRef::Of(std::make_shared<int>(1), 64, 64, "paper_atlas");
    auto live = ui::TextureRef::Of(std::make_shared<int>(2), 64, 64, "live_paint");
    auto other = ui::TextureRef::Of(std::make_shared<int>(3), 64, 64, "lines");
    auto glow = ui::MaterialRef::Of(std::make_shared<int>(4), "glow");
    auto data = std::make_shared<SkeletonData>();
    data->AddBone("root");
    data->AddSlot("front", "root", "front");
    data->AddSlot("back", "root", "back");
    auto& skin = data->AddSkin("default");
    auto front = std::make_shared<Attachment>("front", std::make_shared<const ui::Sprite>(ui::Sprite{"front", atlas, {}, {0.5f, 0.5f}}));
    front->width = 20;
    front->height = 10;
    front->x = 5;
    skin.SetAttachment(0, "front", front);
    auto back = std::make_shared<Attachment>("back", std::make_shared<const ui::Sprite>(ui::Sprite{"back", other, {}, {0.5f, 0.5f}}));
    skin.SetAttachment(1, "back", back);

    Node& node = scene.CreateNode("Paper");
    auto& graphic = node.AddComponent<SkeletonGraphic>();
    graphic.GetRectTransform().SetAnchoredPosition({300, 400});
    graphic.SetColor({1, 1, 1, 0.5f});
    data->SetPixelsPerUnit(50); // the scene's rule; the UI draws a pixel per canvas unit
    graphic.SetSkeletonData(data);

    auto items = graphic.DrawItems();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].slot, "front");
    EXPECT_EQ(items[0].texture, atlas);
    // The centre is 300 + 5 = 305 in x, less and plus half of 20, and 400 in y, less and plus half
    // of 10. The 50 pixels per unit play no part.
    EXPECT_EQ(items[0].corners[0], Vec2(295, 395));
    EXPECT_EQ(items[0].corners[2], Vec2(315, 405));
    EXPECT_EQ(items[0].color.a, 0.5f);

    // Both overrides are keyed by the attachment's original texture, so glow still applies once
    // live has replaced atlas.
    graphic.SetTextureOverride(atlas, live);
    graphic.SetMaterialOverride(atlas, glow);
    items = graphic.DrawItems();
    EXPECT_EQ(items[0].texture, live);
    EXPECT_EQ(items[0].material, glow);
    EXPECT_TRUE(items[1].material.Empty());
    graphic.SetTextureOverride(other, {});
    EXPECT_EQ(graphic.DrawItems().size(), 1u) << "an empty replacement hides its attachments";
    // This drops both the live replacement and the empty one; material overrides are kept apart
    // and need their own removal.
    graphic.ClearTextureOverrides();
    graphic.RemoveMaterialOverride(atlas);
    items = graphic.DrawItems();
    EXPECT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].texture, atlas);
    EXPECT_TRUE(items[0].material.Empty());
}

} // namespace
