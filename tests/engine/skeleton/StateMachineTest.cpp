/*
 * Runs a skeleton's state machine in small fixed steps and checks which state it is in, which
 * animation plays and what becomes of its triggers. Dancer builds the data and the fixture puts it
 * on a node of a live engine. The tests on the fixture set triggers and then step the engine,
 * since a trigger takes effect in an update and not at the call. The remaining tests need no
 * engine: they build or parse the machine's data and check that unknown names, duplicates and
 * unusable transitions are refused with the right error.
 */
#include "engine/core/Engine.h"
#include "engine/core/Errors.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/skeleton/Animation.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/AnimationStateMachine.h"
#include "engine/skeleton/SkeletonComponent.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonJson.h"
#include "engine/skeleton/StateMachineData.h"
#include "engine/skeleton/TrackEntry.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace engine;
using namespace engine::skeleton;

namespace {

// A character that idles, hops once (0.5 s) and goes back to idling, or
// bows once (0.25 s) and then dances until told to stay.
std::shared_ptr<SkeletonData> Dancer() {
    auto data = std::make_shared<SkeletonData>("dancer");
    data->AddBone("root");
    // Spelling out std::pair in the first element gives the list its element type, to which the
    // plain braces after it are converted. The key is at zero, so it is SetDuration that gives
    // each animation its length.
    for (auto [name, seconds] : {std::pair{"Idle", 1.0f}, {"Hop", 0.5f}, {"Bow", 0.25f}, {"Dance", 1.0f}}) {
        auto& animation = data->AddAnimation(name);
        animation.KeyRotate(0, 0, 0);
        animation.SetDuration(seconds);
    }
    auto machine = std::make_shared<StateMachineData>();
    // The false on Hop and Bow makes them play once, so that they have an end to leave by. Stay
    // plays the same animation as Idle but is a state of its own: a dancer told to stay does not
    // bow on "Show".
    machine->AddState("Idle", "Idle");
    machine->AddState("Hop", "Hop", false);
    machine->AddState("Bow", "Bow", false);
    machine->AddState("Dance", "Dance");
    machine->AddState("Stay", "Idle");
    for (const char* trigger : {"Hop", "Show", "Stay"}) machine->AddTrigger(trigger);
    // An empty source means any state, so Hop and Stay can interrupt whatever is going on. A
    // transition without a trigger is taken when the animation of its source ends. The last
    // argument is the mix in seconds.
    machine->AddTransition("", "Hop", "Hop", 0.1f);
    machine->AddTransition("Idle", "Bow", "Show"); // only an idle dancer bows on "Show"
    machine->AddTransition("", "Stay", "Stay", 0);
    machine->AddTransition("Hop", "Idle");  // when the hop ends
    machine->AddTransition("Bow", "Dance"); // when the bow ends
    data->SetStateMachine(machine);
    return data;
}

class StateMachineFixture : public ::testing::Test {
protected:
    static constexpr double STEP = 1.0 / 64; // exact in ticks

    StateMachineFixture() {
        // The data must be set first, because the machine is started from it. The listener is
        // added after the start, so the entry's own Idle is not recorded and the list begins with
        // the first transition.
        skeleton.SetSkeletonData(Dancer());
        machine = skeleton.StartStateMachine();
        skeleton.GetAnimationState()->Started.Subscribe([this](TrackEntry& e) { started.push_back(e.GetAnimation()->Name()); }).Release();
    }
    // The machine plays on track 0, so the current entry there belongs to its state. There must be
    // one, as the result is used without a null check.
    std::string Playing() const { return skeleton.GetAnimationState()->GetCurrent(0)->GetAnimation()->Name(); }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) engine.Step(STEP);
    }

    // Members are initialised in the order they are declared, before the constructor body runs.
    // The node needs the engine and the skeleton needs the node, so these three must keep their
    // order.
    Engine engine;
    Node& node = engine.Scenes().PersistentScene().CreateNode("Dancer");
    SkeletonComponent& skeleton = node.AddComponent<SkeletonComponent>();
    AnimationStateMachine* machine = nullptr;
    std::vector<std::string> started;
};

TEST_F(StateMachineFixture, TriggersMoveBetweenStatesAndAnimationEndsMoveOn) {
    ASSERT_TRUE(machine);
    EXPECT_EQ(machine->CurrentState(), "Idle");
    EXPECT_EQ(Playing(), "Idle");

    ASSERT_TRUE(machine->SetTrigger("Hop"));
    Steps(1);
    EXPECT_EQ(machine->CurrentState(), "Hop") << "taken in the next update";
    EXPECT_EQ(Playing(), "Hop");
    EXPECT_FALSE(machine->IsTriggerSet("Hop")) << "the transition took the trigger";
    EXPECT_FLOAT_EQ(skeleton.GetAnimationState()->GetCurrent(0)->MixDuration(), 0.1f) << "the transition's own mix";

    // The update that took the trigger adds no time to the hop. These 31 steps bring it just short
    // of 32/64 = 0.5 s, and one more ends it. A step that is no exact binary fraction could miss
    // that edge by rounding.
    Steps(31); // 31/64 s into a 0.5 s hop
    EXPECT_EQ(machine->CurrentState(), "Hop");
    Steps(1); // the hop has ended: back to idling, without a trigger
    EXPECT_EQ(machine->CurrentState(), "Idle");
    EXPECT_EQ(Playing(), "Idle");

    ASSERT_TRUE(machine->SetTrigger("Show"));
    Steps(1);
    EXPECT_EQ(machine->CurrentState(), "Bow");
    Steps(16); // 0.25 s of bowing, then dancing
    EXPECT_EQ(machine->CurrentState(), "Dance");
    // 128 steps are 2 s, twice the length of the dance, so its end has passed without moving the
    // machine on.
    Steps(128);
    EXPECT_EQ(machine->CurrentState(), "Dance") << "a dance has no way out but a trigger";

    ASSERT_TRUE(machine->SetTrigger("Stay"));
    Steps(1);
    EXPECT_EQ(machine->CurrentState(), "Stay");
    EXPECT_EQ(Playing(), "Idle");
    EXPECT_EQ(skeleton.GetAnimationState()->GetCurrent(0)->MixDuration(), 0.0f) << "a mix of 0 cuts";
}

TEST_F(StateMachineFixture, ATriggerWaitsForAStateThatTakesItAndUnknownOnesAreRefused) {
    ASSERT_TRUE(machine->SetTrigger("Hop"));
    Steps(1);
    ASSERT_EQ(machine->CurrentState(), "Hop");
    // Only an idle dancer bows: "Show" waits through the hop and is taken when it ends.
    ASSERT_TRUE(machine->SetTrigger("Show"));
    Steps(8);
    EXPECT_EQ(machine->CurrentState(), "Hop");
    EXPECT_TRUE(machine->IsTriggerSet("Show"));
    // 8 + 24 = 32 steps end the hop. That update goes to Idle and no further, although "Show" is
    // already waiting; the bow takes an update of its own.
    Steps(24); // the hop ends: Idle, and in the next update the kept "Show"
    EXPECT_EQ(machine->CurrentState(), "Idle");
    Steps(1);
    EXPECT_EQ(machine->CurrentState(), "Bow");
    EXPECT_FALSE(machine->IsTriggerSet("Show"));

    EXPECT_FALSE(machine->SetTrigger("Fly"));
    EXPECT_FALSE(machine->IsTriggerSet("Fly"));
    machine->SetTrigger("Stay");
    // Stay can be reached from any state, so without this reset the next update would take it.
    machine->ResetTrigger("Stay");
    Steps(1);
    EXPECT_EQ(machine->CurrentState(), "Bow") << "a reset trigger is not taken";
    EXPECT_EQ(started, (std::vector<std::string>{"Hop", "Idle", "Bow"}));
}

TEST_F(StateMachineFixture, AFrozenSkeletonHoldsItsStateAndARebuildStartsAgainAtTheEntry) {
    machine->SetTrigger("Hop");
    // At a time scale of 0 triggers are still handled, but the animations get no time: 64 steps
    // are 1 s, twice what the hop would need.
    skeleton.SetTimeScale(0);
    Steps(64);
    EXPECT_EQ(machine->CurrentState(), "Hop") << "the trigger is taken, but the hop never ends";
    skeleton.SetTimeScale(1);
    skeleton.SetSkeletonData(Dancer());
    // The new data brings a running machine without another call to StartStateMachine. It is asked
    // for again because the fixture's pointer dates from before the change.
    ASSERT_TRUE(skeleton.GetStateMachine());
    EXPECT_EQ(skeleton.GetStateMachine()->CurrentState(), "Idle");
    EXPECT_EQ(Playing(), "Idle");

    // A skeleton whose data has no state machine runs none.
    auto plain = std::make_shared<SkeletonData>("plain");
    plain->AddBone("root");
    skeleton.SetSkeletonData(plain);
    EXPECT_EQ(skeleton.GetStateMachine(), nullptr);
}

TEST(StateMachineData, BuiltInCodeItRefusesWhatItCannotRun) {
    StateMachineData machine;
    machine.AddState("Idle", "Idle");
    machine.AddTrigger("Go");
    // The second "Idle" is refused for its state name. Its animation "Run" plays no part, as this
    // machine has no skeleton to look animations up in.
    EXPECT_THROW(machine.AddState("Idle", "Run"), DuplicateKeyError);
    EXPECT_THROW(machine.AddTrigger("Go"), DuplicateKeyError);
    EXPECT_THROW(machine.AddTransition("Idle", "Run", "Go"), KeyNotFoundError);
    EXPECT_THROW(machine.AddTransition("Idle", "Idle", "Stop"), KeyNotFoundError);
    EXPECT_THROW(machine.AddTransition("", "Idle"), InvalidOperationError) << "from any state without a trigger";
    EXPECT_THROW(machine.SetEntry("Run"), KeyNotFoundError);
}

const char* MACHINE_FILE = R"({
  "bones": [ { "name": "root" } ],
  "animations": { "Idle": { "duration": 1 }, "Hop": { "duration": 0.5 } },
  "stateMachine": {
    "entry": "Idle",
    "triggers": [ "Show1" ],
    "states": { "Idle": {}, "Jump": { "animation": "Hop", "loop": false } },
    "transitions": [ { "trigger": "Show1", "to": "Jump", "mix": 0.1 }, { "from": "Jump", "to": "Idle" } ]
  }
})";

TEST(StateMachineJson, TheSkeletonFileCarriesTheMachine) {
    auto data = SkeletonJson::Parse(MACHINE_FILE, "hero.json");
    const auto& machine = data->StateMachine();
    ASSERT_TRUE(machine);
    ASSERT_EQ(machine->States().size(), 2u);
    EXPECT_EQ(machine->States()[static_cast<std::size_t>(machine->Entry())].name, "Idle");
    const auto& jump = machine->States()[static_cast<std::size_t>(machine->FindState("Jump"))];
    EXPECT_EQ(jump.animation, "Hop");
    EXPECT_FALSE(jump.loop);
    EXPECT_EQ(machine->States()[static_cast<std::size_t>(machine->FindState("Idle"))].animation, "Idle") << "a state plays its own name";
    ASSERT_EQ(machine->Transitions().size(), 2u);
    // Transitions keep the order of the file. The first has no "from" and so starts at any state;
    // the second has no trigger and so waits for the animation to end.
    EXPECT_EQ(machine->Transitions()[0].from, StateMachineData::Transition::ANY_STATE);
    EXPECT_FLOAT_EQ(machine->Transitions()[0].mix, 0.1f);
    EXPECT_TRUE(machine->Transitions()[1].OnAnimationEnd());
}

TEST(StateMachineJson, BadMachinesAreReportedWithThePlaceAndTheProblem) {
    struct Case {
        std::string machine;
        const char* place;
        const char* problem;
    };
    // Two cases hold two faults and so fix the order of checking: an empty state list is reported
    // before the unknown entry, and the unknown target "Hop" before the undeclared trigger "Go".
    // An unknown animation is placed at the "animation" member if there is one, and at the state
    // itself if the state's name stands in for it.
    const Case cases[] = {
        {R"({"entry": "Idle", "states": {}})", "/stateMachine/states", "a state machine needs at least one state"},
        {R"({"entry": "Sleep", "states": {"Idle": {}}})", "/stateMachine/entry", "unknown state \"Sleep\""},
        {R"({"entry": "Idle", "states": {"Idle": {"animation": "Fly"}}})", "/stateMachine/states/Idle/animation", "unknown animation \"Fly\""},
        {R"({"entry": "Fly", "states": {"Fly": {}}})", "/stateMachine/states/Fly", "unknown animation \"Fly\""},
        {R"({"entry": "Idle", "states": {"Idle": {"loops": true}}})", "/stateMachine/states/Idle/loops", "unknown member \"loops\""},
        {R"({"entry": "Idle", "triggers": ["Go", "Go"], "states": {"Idle": {}}})", "/stateMachine/triggers/1", "a second trigger named \"Go\""},
        {R"({"entry": "Idle", "states": {"Idle": {}}, "transitions": [{"from": "Sleep", "to": "Idle"}]})", "/stateMachine/transitions/0/from",
         "unknown state \"Sleep\""},
        {R"({"entry": "Idle", "states": {"Idle": {}}, "transitions": [{"trigger": "Go", "to": "Hop"}]})", "/stateMachine/transitions/0/to",
         "unknown state \"Hop\""},
        {R"({"entry": "Idle", "triggers": ["Go"], "states": {"Idle": {}}, "transitions": [{"trigger": "Show1", "to": "Idle"}]})",
         "/stateMachine/transitions/0/trigger", "unknown trigger \"Show1\" (not in /stateMachine/triggers)"},
        {R"({"entry": "Idle", "states": {"Idle": {}}, "transitions": [{"to": "Idle"}]})", "/stateMachine/transitions/0",
         "a transition from any state needs a trigger"},
        {R"({"entry": "Idle", "triggers": ["Go"], "states": {"Idle": {}}, "transitions": [{"trigger": "Go", "to": "Idle", "mix": -1}]})",
         "/stateMachine/transitions/0/mix", "a mix duration must be 0 or more"},
    };
    for (const auto& c : cases) {
        const std::string text = R"({"bones": [{"name": "root"}], "animations": {"Idle": {}}, "stateMachine": )" + c.machine + "}";
        try {
            SkeletonJson::Parse(text, "bad.skeleton.json");
            ADD_FAILURE() << "accepted: " << c.machine;
        } catch (const ContentError& e) {
            EXPECT_EQ(e.file, "bad.skeleton.json");
            EXPECT_EQ(e.place, c.place) << c.machine;
            EXPECT_EQ(e.problem, c.problem) << c.machine;
        }
    }
}

} // namespace
