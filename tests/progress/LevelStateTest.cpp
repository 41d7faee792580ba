/*
 * Drives the level state by hand and checks what its events and properties report. A request to
 * the loader builds a scene whose fake level registers with both the loader and the state; the
 * tests then call the state's listener methods as a player would. The fixture turns each event
 * into a line of text, so one comparison covers both the order of events and the property values
 * at each of them. A last test checks the stored sound and vibration switches.
 */
#include "progress/LevelState.h"
#include "progress/UserSettings.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/store/MemorySettingsStore.h"
#include "story/LevelLoader.h"
#include "story/LevelProvider.h"

#include <gtest/gtest.h>

using namespace app;
using story::LevelID;
using story::OutcomeType;
using story::Story;

namespace {

// Stands in for a playable level: it answers the queries with fixed values, and PlayLevel and
// HideLevel do nothing, so no result arrives unless a test reports one.
class FakeLevel : public engine::Component, public story::ILevel {
public:
    FakeLevel(story::ILevelOwner& owner, ILevelListener& listener) : owner_(owner), listener_(listener) {}
    engine::Scene& Scene() const override { return *GetScene(); }
    int ChoiceCount() const override { return 6; }
    std::shared_ptr<const engine::AudioClip> Music() const override { return music; }
    void PlayLevel(std::function<void(story::Result)>) override {}
    void HideLevel() override {}
    std::shared_ptr<const engine::AudioClip> music = std::make_shared<engine::AudioClip>("theme", 30.0f);

protected:
    // Registration happens as the scene comes up, which is why the state knows no choice count or
    // music until the load has gone through.
    void Awake() override {
        owner_.Register(*this);
        listener_.Register(*this);
    }

private:
    story::ILevelOwner& owner_;
    ILevelListener& listener_;
};

struct LevelStateFixture : ::testing::Test {
    engine::Engine engine;
    std::shared_ptr<story::LevelLoader> loader;
    std::shared_ptr<LevelState> state;
    std::vector<std::string> log;
    // Declared after state and log and so destroyed before them, since the handlers use both
    // through this.
    std::vector<engine::Subscription> subs;

    LevelStateFixture() {
        auto seq = std::make_shared<story::LevelSequence>();
        seq->m_story = Story::GirlStory;
        // Two levels, so that index 1 in the tests is a real level and differs from the default 0.
        seq->m_levels = {std::make_shared<story::LevelDescription>(0), std::make_shared<story::LevelDescription>(0)};
        loader = std::make_shared<story::LevelLoader>(std::make_shared<story::LevelProvider>(story::LevelProvider::Sequences{seq}), engine.Scenes());
        state = std::make_shared<LevelState>(loader);
        // The builder reads loader and state through this when the scene is built, by which time
        // both are set.
        engine.Scenes().AddToBuild("Level", [this](engine::Scene& s) { s.CreateNode("level").AddComponent<FakeLevel>(*loader, *state); });
        // Every event logs what the properties say when it arrives.
        auto watch = [this](const char* name, engine::Event<>& e) {
            subs.push_back(e.Subscribe([this, name] {
                // Reading the state inside the handler is the point: a property set only after the
                // event was raised would show its old value here and break the comparison.
                log.push_back(std::string(name) + " " + state->CurrentLevelID().ToString() + " choice " +
                              std::to_string(state->CurrentChoiceIndex()) + " " + std::string(story::ToString(state->CurrentChoiceOption())) +
                              (state->levelResult() ? (state->levelResult()->IsCompleted() ? " won" : " lost") : " playing"));
            }));
        };
        watch("LevelLoaded", state->LevelLoaded());
        watch("LevelStarted", state->LevelStarted());
        watch("LevelEnded", state->LevelEnded());
        watch("LevelUnloaded", state->LevelUnloaded());
        watch("ChoiceStarted", state->ChoiceStarted());
        watch("ChoiceFinished", state->ChoiceFinished());
        watch("ReviveUsed", state->ReviveUsed());
    }
    // One short frame, enough for a requested load or unload to go through.
    void Step() { engine.Step(1.0 / 64); }
};

} // namespace

TEST_F(LevelStateFixture, ReportsArriveWithTheirPropertiesAlreadySet) {
    EXPECT_EQ(state->ChoiceCount(), 0);
    EXPECT_EQ(state->Music(), nullptr);
    loader->LoadLevel({Story::GirlStory, 1});
    EXPECT_EQ(state->CurrentStory(), Story::GirlStory); // follows the loader from the request on
    EXPECT_EQ(state->CurrentLevelIndex(), 1);
    Step();
    EXPECT_EQ(state->ChoiceCount(), 6);
    EXPECT_EQ(state->Music()->Name(), "theme");
    state->OnLevelStarted();
    state->OnChoiceStarted(1);
    state->OnChoiceEnded(1, OutcomeType::Special);
    // Starting a choice leaves the outcome alone, so this entry still says Special from choice 1
    // until the end of choice 2 makes it Bad.
    state->OnChoiceStarted(2);
    state->OnChoiceEnded(2, OutcomeType::Bad);
    // The revive sets the current index to the one it is given, here back from 2 to 1.
    state->OnReviveUsed(1);
    state->OnChoiceReset(3);
    state->OnLevelFinished(story::Result::MakeCompleted());
    // Starting again clears the result only; the choice index 3 and the outcome Bad remain.
    state->OnLevelStarted(); // a replay: the won result is gone inside the handler already
    loader->UnloadLevel();
    Step();
    EXPECT_EQ(log, (std::vector<std::string>{
                       "LevelLoaded (GirlStory, 1) choice 0 Good playing",
                       "LevelStarted (GirlStory, 1) choice 0 Good playing",
                       "ChoiceStarted (GirlStory, 1) choice 1 Good playing",
                       "ChoiceFinished (GirlStory, 1) choice 1 Special playing",
                       "ChoiceStarted (GirlStory, 1) choice 2 Special playing",
                       "ChoiceFinished (GirlStory, 1) choice 2 Bad playing",
                       "ReviveUsed (GirlStory, 1) choice 1 Bad playing",
                       "ReviveUsed (GirlStory, 1) choice 3 Bad playing", // a reset reports a revive and keeps the outcome
                       "LevelEnded (GirlStory, 1) choice 3 Bad won",
                       "LevelStarted (GirlStory, 1) choice 3 Bad playing",
                       "LevelUnloaded (GirlStory, 1) choice 3 Bad playing", // raised before the loader clears its id
                   }));
    // Checked after the step: the id is still set in the LevelUnloaded entry above and gone once
    // the unload is done.
    EXPECT_EQ(state->CurrentLevelID(), LevelID::None);
    EXPECT_EQ(state->CurrentStory(), Story::None);
}

TEST_F(LevelStateFixture, SubscribersRunInSubscriptionOrder) {
    std::vector<int> order;
    auto a = state->LevelEnded().Subscribe([&] { order.push_back(1); });
    auto b = state->LevelEnded().Subscribe([&] { order.push_back(2); });
    // No level is loaded here; the result is stored and the event raised all the same.
    state->OnLevelFinished(story::Result::MakeFailed());
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    EXPECT_FALSE(state->levelResult()->IsCompleted());
}

TEST(UserSettings, SwitchesDefaultOnAndMusicAlwaysAnnouncesItself) {
    auto store = std::make_shared<engine::MemorySettingsStore>();
    UserSettings settings(store);
    EXPECT_TRUE(settings.MusicEnabled());
    EXPECT_TRUE(settings.VibroEnabled());
    int changes = 0;
    auto sub = settings.MusicChanged().Subscribe([&] { ++changes; });
    // Music is on already, yet setting it to true still raises the event, so the two music calls
    // make 2 changes. The vibration switch below adds none.
    settings.MusicEnabled(true);
    settings.MusicEnabled(false);
    settings.VibroEnabled(false);
    EXPECT_EQ(changes, 2);
    // The fallback -1 differs from both switch values, so reading 0 proves that the key was
    // written.
    EXPECT_EQ(store->GetInt("MusicState", -1), 0);
    EXPECT_EQ(store->GetInt("VibroState", -1), 0);
    EXPECT_FALSE(settings.MusicEnabled());
}
