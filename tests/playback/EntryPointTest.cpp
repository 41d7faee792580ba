/*
 * Checks how EntryPoint passes markers to scenarios, at once through Dispatch or after a delay
 * through Chain, along with the landing times of Jump and the marker defaults. The fixture loads a
 * scene, adds a Host as owner of the entry point and registers a Recorder for three marker types.
 * The recorders write their names into one shared log, so a test can compare both what arrived and
 * in which order. Chained markers arrive only while the engine is stepped.
 */
#include "playback/EntryPoint.h"
#include "playback/Jump.h"
#include "playback/StoryMarkers.h"

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/timeline/MarkerTrack.h"
#include "engine/timeline/TimelineAsset.h"

#include <gtest/gtest.h>

using namespace story;

namespace {

struct Host : engine::Component {};

// A checkpoint of another kind: it must not reach the checkpoint scenario.
class SpecialCheckpoint : public Checkpoint {};

template <class T>
struct Recorder : IScenario<T> {
    // A reference to the fixture's list, shared by all recorders, which is what keeps the order
    // across marker types.
    std::vector<std::string>& log;
    std::string name;
    Recorder(std::vector<std::string>& l, std::string n) : log(l), name(std::move(n)) {}
    void OnNotify(T&, EntryPoint&) override { log.push_back(name); }
};

struct EntryFixture : ::testing::Test {
    engine::Engine engine;
    engine::Scene* scene = nullptr;
    Host* host = nullptr;
    std::shared_ptr<EntryPoint> entry;
    std::vector<std::string> log;

    EntryFixture() {
        engine.Scenes().AddToBuild("S", {});
        auto op = engine.Scenes().LoadSceneAsync(0);
        // The load completes during a step, so this zero-length one must come before GetScene. It
        // adds no game time.
        engine.Step(0);
        scene = op->GetScene();
        host = &scene->CreateNode("host").AddComponent<Host>();
        entry = std::make_shared<EntryPoint>(*host);
        entry->AddScenario<Checkpoint>(std::make_shared<Recorder<Checkpoint>>(log, "checkpoint"));
        entry->AddScenario<Jump>(std::make_shared<Recorder<Jump>>(log, "jump"));
        entry->AddScenario<ChoiceMarker>(std::make_shared<Recorder<ChoiceMarker>>(log, "choice"));
    }
};

} // namespace

TEST_F(EntryFixture, DispatchesByExactTypeOnly) {
    Checkpoint checkpoint;
    SpecialCheckpoint special;
    Bookmark bookmark;
    entry->Dispatch(checkpoint);
    // Neither a derived type nor a type without a scenario reaches a recorder, and neither is an
    // error.
    entry->Dispatch(special);
    entry->Dispatch(bookmark);
    EXPECT_EQ(log, (std::vector<std::string>{"checkpoint"}));
    // A second scenario for the same type is refused and does not replace the first.
    EXPECT_THROW(entry->AddScenario<Checkpoint>(std::make_shared<Recorder<Checkpoint>>(log, "again")), engine::DuplicateKeyError);
}

TEST_F(EntryFixture, ChainsArriveInTheOrderTheirDelaysEndNeverAtOnce) {
    // Chained in the reverse order of their delays, so the order of the calls cannot pass for the
    // order of arrival.
    entry->Chain(std::make_shared<Jump>(), 0.5f);
    entry->Chain(std::make_shared<Checkpoint>(), 0.25f);
    entry->Chain(std::make_shared<ChoiceMarker>(), 0.0f);
    // Even the delay of 0 waits for the next step.
    EXPECT_TRUE(log.empty());
    engine.Step(1.0); // all three end within this one frame
    EXPECT_EQ(log, (std::vector<std::string>{"choice", "checkpoint", "jump"}));
}

TEST_F(EntryFixture, ChainsStandStillWhileTimeIsStoppedAndDieWithTheirOwner) {
    entry->Chain(std::make_shared<Jump>(), 0.25f);
    engine.SetTimeScale(0);
    // 2.5 s of steps at time scale 0 use up nothing of the 0.25 s delay, so a single step is
    // enough once time runs again.
    for (int i = 0; i < 10; ++i) engine.Step(0.25);
    EXPECT_TRUE(log.empty());
    engine.SetTimeScale(1);
    engine.Step(0.25);
    EXPECT_EQ(log, (std::vector<std::string>{"jump"}));

    entry->Chain(std::make_shared<Jump>(), 1.0f);
    // The chain belongs to the host's node, so destroying it drops the pending jump. The log keeps
    // just the entry from the first half.
    engine.Destroy(host->GetNode());
    for (int i = 0; i < 4; ++i) engine.Step(0.25);
    EXPECT_EQ(log.size(), 1u);
}

TEST(Jump, LandingTimes) {
    auto target = engine::timeline::TimelineAsset::Create("Target", 10);
    auto track = target->AddTrack<engine::timeline::MarkerTrack>("Markers");
    track->AddMarker<Bookmark>(4.5)->m_tag = "door";
    track->AddMarker<Bookmark>(6.0)->m_tag = "door"; // the first one counts
    Jump jump;
    EXPECT_FALSE(jump.CanJump());
    jump.m_timeline = target;
    EXPECT_TRUE(jump.CanJump());
    EXPECT_EQ(jump.GetTime(), 0.0f);
    jump.m_landing = Jump::LandingType::Time;
    jump.m_time = 3.25f;
    EXPECT_EQ(jump.GetTime(), 3.25f);
    jump.m_landing = Jump::LandingType::Bookmark;
    jump.m_bookmark = "door";
    EXPECT_EQ(jump.GetTime(), 4.5f);
    // Tags are matched with case, and a tag that is not found lands at the start.
    jump.m_bookmark = "Door";
    EXPECT_EQ(jump.GetTime(), 0.0f);
    // A value outside the enum throws instead of landing at 0.
    jump.m_landing = static_cast<Jump::LandingType>(7);
    EXPECT_THROW(jump.GetTime(), engine::ArgumentOutOfRangeError);
    auto back = Jump::ToTime(target, 1.5f);
    EXPECT_EQ(back->Landing(), Jump::LandingType::Time);
    EXPECT_EQ(back->GetTime(), 1.5f);
}

TEST(StoryMarkers, Defaults) {
    MusicMarker music;
    EXPECT_EQ(music.FadeOut(), 0.25f);
    EXPECT_EQ(music.FadeIn(), 0.25f);
    BubbleMarker bubble;
    EXPECT_EQ(bubble.m_duration, 2.0f);
    EXPECT_EQ(bubble.m_boneName, "bone_Head_Main");
    bubble.m_message = engine::ui::MakeSprite("help");
    EXPECT_EQ(bubble.Identity(), "Bubble marker help");
    EXPECT_EQ(VibroMarker().Type(), VibroMarker::VibrationType::Light);
    EXPECT_FALSE(JumpMarker().CanJump());
}
