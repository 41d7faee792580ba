/*
 * Checks how Framer blends weighted frames into the camera's position and size, and how offset,
 * bump and floating effects are laid over the result and taken off again. The fixture binds a
 * FrameTrack to the camera node and plays a four-second asset in small exact steps. Most tests add
 * clips, create the framer, play and compare the camera at chosen times; others hand frames to the
 * framer directly. The camera starts at x 10 with size 5, so its own share in a blend is visible.
 */
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/render/Camera2D.h"
#include "engine/skeleton/SkeletonComponent.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/timeline/TimelineAsset.h"
#include "engine/timeline/TimelinePlayer.h"
#include "playback/BumpClip.h"
#include "playback/DynamicBoneFrameClip.h"
#include "playback/FloatingCameraEffect.h"
#include "playback/FrameTrack.h"
#include "playback/Framer.h"
#include "playback/IFrameSource.h"
#include "playback/OffsetClip.h"
#include "playback/StaticFrameClip.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;
using engine::render::Camera2D;
using engine::timeline::TimelineAsset;
using engine::timeline::TimelinePlayer;
using namespace story;

namespace {

// A frame with set values and no clip behind it. A test that adds one must remove it before the
// object dies.
class FixedFrame : public IFrameSource {
public:
    FixedFrame(Vec2 position, float size, float weight) : position(position), size(size), weight(weight) {}
    Vec2 Position() const override { return position; }
    float Size() const override { return size; }
    float Rotation() const override { return rotation; }
    float Weight() const override { return weight; }
    RemoveCondition GetRemoveCondition() const override { return RemoveCondition::WhenClipEnds; }
    Vec2 position;
    float size;
    float weight;
    float rotation = 0;
};

// Steps of 1/64 s keep the clip times exact.
constexpr double STEP = 1.0 / 64;

class FramerFixture : public ::testing::Test {
protected:
    FramerFixture() {
        cameraNode.transform.localPosition = {10, 0, -10};
        camera.SetOrthographicSize(5);
        // Clips on the track find their camera through this binding.
        player.SetBinding(*track, Ref<Object>(&cameraNode));
    }

    Framer& MakeFramer() { return cameraNode.AddComponent<Framer>(); }
    Vec2 CameraAt() const { return {cameraNode.WorldPosition().x, cameraNode.WorldPosition().y}; }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) engine.Step(STEP);
    }

    // The order of these members matters: the references below are taken from the engine or from a
    // member declared above them.
    Engine engine;
    Scene& scene = engine.Scenes().PersistentScene();
    Node& cameraNode = scene.CreateNode("Camera");
    Camera2D& camera = cameraNode.AddComponent<Camera2D>();
    Node& directorNode = scene.CreateNode("Director");
    TimelinePlayer& player = directorNode.AddComponent<TimelinePlayer>();
    std::shared_ptr<TimelineAsset> asset = TimelineAsset::Create("Shot", 4.0);
    std::shared_ptr<FrameTrack> track = asset->AddTrack<FrameTrack>("Camera");
};

TEST_F(FramerFixture, FramesBlendByWeightAndFallBackOnTheCamera) {
    struct Case {
        const char* name;
        std::vector<FixedFrame> frames;
        Vec2 position;
        float size;
    };
    // If the weights add up to less than 1, the camera's own framing takes the rest: a quarter
    // gives x 0.25 * 0 + 0.75 * 10 = 7.5 and size 0.25 * 15 + 0.75 * 5 = 7.5. If they add up to
    // more, the sum is divided out, so two full frames average to size (15 + 5) / 2 = 10.
    const std::vector<Case> cases = {
        {"one frame at a quarter", {FixedFrame({0, 0}, 15, 0.25f)}, {7.5f, 0}, 7.5f},
        {"two full frames average", {FixedFrame({0, 0}, 15, 1), FixedFrame({4, 2}, 5, 1)}, {2, 1}, 10},
        {"half and a quarter", {FixedFrame({0, 0}, 13, 0.5f), FixedFrame({20, 4}, 9, 0.25f)}, {7.5f, 1}, 10},
        {"no frame keeps the camera", {}, {10, 0}, 5},
    };
    auto& framer = MakeFramer();
    for (auto c : cases) {
        // Compose moves the camera, and the camera feeds the next blend, so each case has to start
        // from the same framing.
        cameraNode.transform.localPosition = {10, 0, -10};
        camera.SetOrthographicSize(5);
        for (auto& f : c.frames) framer.AddFrame(f);
        framer.Compose();
        EXPECT_FLOAT_EQ(CameraAt().x, c.position.x) << c.name;
        EXPECT_FLOAT_EQ(CameraAt().y, c.position.y) << c.name;
        EXPECT_FLOAT_EQ(camera.OrthographicSize(), c.size) << c.name;
        EXPECT_FLOAT_EQ(cameraNode.WorldPosition().z, -10) << c.name;
        // The frames live in this round's copy of the case, so they must leave the framer before
        // the copy goes.
        for (auto& f : c.frames) framer.RemoveFrame(f);
    }
}

TEST_F(FramerFixture, StaticClipFramesAtItsBlendWeight) {
    auto clip = track->AddClip<StaticFrameClip>(0.0, 4.0);
    // The ease spans the whole clip, so one step of 1/64 s gives a weight of 1/64 / 4 = 1/256.
    clip->SetEaseIn(4.0);
    clip->m_size = 15;
    MakeFramer();
    player.Play(asset);
    Steps(1);
    // Weight 1/256 after one step, pulled from the camera's own framing.
    EXPECT_FLOAT_EQ(CameraAt().x, 10 * (1 - 1.0f / 256));
    player.Stop();
    Steps(1);
    EXPECT_FLOAT_EQ(CameraAt().x, 10 * (1 - 1.0f / 256)) << "a stopped clip leaves the camera where it is";
}

TEST_F(FramerFixture, OffsetZoomHalvesTheSizeAndIsUndoneExactly) {
    auto still = track->AddClip<StaticFrameClip>(0.0, 4.0);
    still->m_size = 6;
    still->m_position = {1, 1};
    auto zoom = track->AddClip<OffsetClip>(0.5, 1.0);
    zoom->m_template.m_zoom = 2;
    zoom->m_template.m_offset = {0.5f, -0.25f};
    zoom->m_template.m_rotation = 8;
    MakeFramer();
    player.Play(asset);
    Steps(16); // 0.25 s: framed, no effect yet
    EXPECT_FLOAT_EQ(camera.OrthographicSize(), 6);
    Steps(32); // 0.75 s: inside the offset clip
    // Zoom divides the size, 6 / 2 = 3, while offset and rotation are added: x 1 + 0.5, y 1 - 0.25
    // and 0 + 8 degrees of the template.
    EXPECT_FLOAT_EQ(camera.OrthographicSize(), 3);
    EXPECT_FLOAT_EQ(CameraAt().x, 1.5f);
    EXPECT_FLOAT_EQ(CameraAt().y, 0.75f);
    EXPECT_FLOAT_EQ(cameraNode.transform.localRotation, 8);
    Steps(64); // 1.75 s: after it
    // Compared exactly, since any rounding left over from undoing the effect would build up over
    // many clips.
    EXPECT_EQ(camera.OrthographicSize(), 6.0f);
    EXPECT_EQ(CameraAt(), (Vec2{1, 1}));
    EXPECT_EQ(cameraNode.transform.localRotation, 0.0f);
}

TEST_F(FramerFixture, BumpPeaksAtItsPeakTimeAndReturnsToRest) {
    BumpBehaviour bump;
    // Distance takes the share of the clip that has passed, from 0 to 1, and the peak lies at 0.3
    // of it. 0.65 is midway between the peak and the end.
    bump.m_bumpTime = 0.3f;
    EXPECT_FLOAT_EQ(bump.Distance(0), 0);
    EXPECT_FLOAT_EQ(bump.Distance(0.15f), 0.75f); // eased out: 1 - 0.5^2
    EXPECT_FLOAT_EQ(bump.Distance(0.3f), 1);
    EXPECT_FLOAT_EQ(bump.Distance(0.65f), 0.5f); // halfway back, eased in and out
    EXPECT_NEAR(bump.Distance(1), 0, 1e-6f);

    auto still = track->AddClip<StaticFrameClip>(0.0, 4.0);
    still->m_size = 5;
    auto clip = track->AddClip<BumpClip>(1.0);
    clip->m_template.m_bumpTime = 0.3f;
    clip->m_template.m_bumpVector = {0, 2};
    clip->m_template.m_bumpRotation = 4;
    // No length was passed to AddClip, so the clip brings its own 0.2 s. The bump therefore runs
    // from 1.0 s to 1.2 s.
    EXPECT_DOUBLE_EQ(clip->Duration(), 0.2);
    MakeFramer();
    player.Play(asset);
    Steps(64);
    EXPECT_FLOAT_EQ(CameraAt().y, 0);
    // 0.0625 s into the bump: just past its 0.06 s peak, on the way back.
    Steps(4);
    // 0.0625 s of 0.2 s is a share of 0.3125, scaled by the bump vector's 2 units.
    EXPECT_NEAR(CameraAt().y, 2 * bump.Distance(0.0625f / 0.2f), 1e-5f);
    EXPECT_GT(CameraAt().y, 1.99f);
    Steps(12); // 0.25 s: the bump is over
    EXPECT_EQ(CameraAt(), (Vec2{0, 0}));
    EXPECT_EQ(cameraNode.transform.localRotation, 0.0f);
}

TEST_F(FramerFixture, FrameKeptUntilAnotherHoldsAfterItsClipEnds) {
    auto held = track->AddClip<StaticFrameClip>(0.0, 1.0);
    held->m_position = {3, 3};
    held->m_size = 4;
    // Without this the frame would leave with its clip at 1 s. It now stays until another frame is
    // added.
    held->m_removeCondition = RemoveCondition::WhenAddedOtherFrame;
    auto next = track->AddClip<StaticFrameClip>(2.0, 1.0);
    next->m_position = {-2, 0};
    next->m_size = 8;
    auto& framer = MakeFramer();
    player.Play(asset);
    Steps(96); // 1.5 s: the first clip ended, its frame holds at full weight
    EXPECT_EQ(CameraAt(), (Vec2{3, 3}));
    EXPECT_EQ(framer.Frames().size(), 1u);
    Steps(48); // 2.25 s: the next frame took over and dropped it
    // Had the held frame stayed at full weight beside the new one, the average would be {0.5,
    // 1.5}.
    EXPECT_EQ(CameraAt(), (Vec2{-2, 0}));
    EXPECT_FLOAT_EQ(camera.OrthographicSize(), 8);
    EXPECT_EQ(framer.Frames().size(), 1u);
}

TEST_F(FramerFixture, BoneFrameFollowsTheBone) {
    auto data = std::make_shared<skeleton::SkeletonData>("hero");
    data->AddBone("root");
    data->AddBone("head", "root").y = 50; // pixels: 2 world units at 25 a unit
    data->SetPixelsPerUnit(25);
    auto& heroNode = scene.CreateNode("Hero");
    auto& hero = heroNode.AddComponent<skeleton::SkeletonComponent>();
    hero.SetSkeletonData(data);
    heroNode.transform.localPosition = {5, 0, 0};
    auto clip = track->AddClip<DynamicBoneFrameClip>(0.0, 4.0);
    clip->m_skeleton = Ref<skeleton::AnimatedSkeleton>(&hero);
    clip->m_bone = "head";
    clip->m_offset = {0, 1};
    clip->m_size = 3;
    MakeFramer();
    player.Play(asset);
    Steps(2);
    // The height is 50 pixels / 25 = 2 units for the bone plus the offset of 1. The x comes from
    // the hero's node.
    EXPECT_EQ(CameraAt(), (Vec2{5, 3}));
    // The bone's place is read again while the clip plays, so one step after the move the camera
    // has followed.
    heroNode.transform.localPosition = {-4, 0, 0};
    Steps(1);
    EXPECT_EQ(CameraAt(), (Vec2{-4, 3}));
}

TEST_F(FramerFixture, FloatingEffectSwingsWithGameTime) {
    auto& framer = MakeFramer();
    auto& floating = scene.CreateNode("Float").AddComponent<FloatingCameraEffect>();
    floating.m_framer = Ref<Framer>(&framer);
    // Registered when enabled: enable again now that the framer is known.
    floating.SetEnabled(false);
    floating.SetEnabled(true);
    floating.m_amplitude = {0, 0.5f};
    floating.m_period = 2;
    Steps(64); // 1 s of game time
    // 1 s over a period of 2 gives 0.5, taken as radians: 0.5 * sin(0.5) is about 0.24.
    EXPECT_FLOAT_EQ(CameraAt().y, 0.5f * std::sin(0.5f));
    EXPECT_FLOAT_EQ(CameraAt().x, 10);
    floating.SetEnabled(false);
    Steps(1);
    // No frame is present to pull the camera back, so the effect itself has to take its offset off
    // again.
    EXPECT_FLOAT_EQ(CameraAt().y, 0);
}

TEST_F(FramerFixture, FrameOfNoSizeLeavesTheCameraFiniteAndIsReportedOnce) {
    LogCapture log;
    auto& framer = MakeFramer();
    FixedFrame flat({1, 1}, 0, 1);
    framer.AddFrame(flat);
    // At full weight the frame would move the camera to {1, 1}, but a size of 0 rules out the
    // whole frame, position included. Three steps meet it, and the log still holds one message.
    Steps(3);
    EXPECT_EQ(CameraAt(), (Vec2{10, 0}));
    EXPECT_FLOAT_EQ(camera.OrthographicSize(), 5);
    EXPECT_EQ(log.Count(), 1);
    // The frame is local to this test while the framer lives on in the fixture, so it is taken out
    // first.
    framer.RemoveFrame(flat);
}

} // namespace
