/*
 * Checks how the music player moves between tracks: on request, when a level registers with or
 * without music, and while music is switched off. The fixture loads a main scene that holds an
 * audio source and the player, and binds the settings and the level state in the container. Levels
 * are plain nodes whose component registers with that state on waking. Time advances in frames of
 * 0.125 s, an exact binary fraction, so the fades can be sampled at predictable points.
 */
#include "meta/MusicPlayer.h"

#include "progress/LevelState.h"
#include "progress/UserSettings.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/di/Container.h"
#include "engine/store/MemorySettingsStore.h"
#include "story/LevelLoader.h"
#include "story/LevelProvider.h"

#include <gtest/gtest.h>
#include <cmath>

namespace {

using Clip = std::shared_ptr<const engine::AudioClip>;

// A level that registers itself with the level state, carrying its music.
class MusicLevel : public engine::Component, public story::ILevel {
public:
    MusicLevel(app::ILevelListener& l, Clip music) : listener(l), music(std::move(music)) {}
    engine::Scene& Scene() const override { return *GetScene(); }
    int ChoiceCount() const override { return 0; }
    Clip Music() const override { return music; }
    void PlayLevel(std::function<void(story::Result)>) override {}
    void HideLevel() override {}

protected:
    // Adding the component to a node is thus enough to announce the level and its music.
    void Awake() override { listener.Register(*this); }

private:
    app::ILevelListener& listener;
    Clip music;
};

struct MusicFixture : ::testing::Test {
    engine::Engine engine;
    Clip menu = std::make_shared<engine::AudioClip>("menu", 30);
    Clip forest = std::make_shared<engine::AudioClip>("forest", 30);
    Clip chase = std::make_shared<engine::AudioClip>("chase", 30);
    std::shared_ptr<app::UserSettings> settings = std::make_shared<app::UserSettings>(std::make_shared<engine::MemorySettingsStore>());
    std::shared_ptr<story::LevelLoader> loader;
    std::shared_ptr<app::LevelState> state;
    engine::Scene* scene = nullptr;
    meta::MusicPlayer* player = nullptr;
    engine::AudioSource* source = nullptr;

    MusicFixture() {
        auto seq = std::make_shared<story::LevelSequence>();
        // The loader gets a single description, but no test loads it: LevelWith puts its levels
        // straight into the main scene.
        seq->m_levels = {std::make_shared<story::LevelDescription>(0)};
        loader = std::make_shared<story::LevelLoader>(std::make_shared<story::LevelProvider>(story::LevelProvider::Sequences{seq}), engine.Scenes());
        state = std::make_shared<app::LevelState>(loader);
        auto container = std::make_shared<engine::Container>();
        container->Bind<app::IUserSettings>().FromInstance(settings);
        container->Bind<app::ILevelState>().FromInstance(state);
        engine.SetInjector(container);
        engine.Scenes().AddToBuild("Main", {});
        auto op = engine.Scenes().LoadSceneAsync(0);
        // The load is asynchronous, so a frame has to run before the operation is asked for its
        // scene.
        engine.Step(0);
        scene = op->GetScene();
        auto& node = scene->CreateNode("Music");
        source = &node.AddComponent<engine::AudioSource>();
        player = &node.AddComponent<meta::MusicPlayer>();
        // Set before the step below, so that the player has a default track to start on.
        player->m_library->m_defaultClip = menu;
        engine.Step(0.125);
    }
    void LevelWith(Clip music) { scene->CreateNode("level").AddComponent<MusicLevel>(*state, std::move(music)); }
    void Run(double seconds) {
        // Counts whole frames by rounding: 0.375 s gives 3 and 0.625 s gives 5.
        for (int i = 0; i < static_cast<int>(std::lround(seconds * 8)); ++i) engine.Step(0.125);
    }
};

} // namespace

TEST_F(MusicFixture, StartsOnTheDefaultTrackAndCrossFadesOnRequest) {
    EXPECT_EQ(source->Clip(), menu);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_TRUE(source->Loop());
    player->ChangeMusic(forest, 0.5f, 0.5f);
    Run(0.25);
    EXPECT_EQ(source->Clip(), menu);
    EXPECT_GT(source->Volume(), 0.0f);
    EXPECT_LT(source->Volume(), 1.0f);
    // Makes 0.625 s in all: the fade-out of 0.5 s is over and the clip has been swapped, while the
    // fade-in lasts until 1 s.
    Run(0.375);
    EXPECT_EQ(source->Clip(), forest);
    Run(0.625);
    EXPECT_FLOAT_EQ(source->Volume(), 1.0f);
    player->ChangeMusic(forest, 0.5f, 0.5f); // already playing: no fade at all
    engine.Step(0.125);
    EXPECT_FLOAT_EQ(source->Volume(), 1.0f);
    player->ChangeMusic(nullptr, 0.25f, 0.25f); // empty means the default track
    Run(0.75);
    EXPECT_EQ(source->Clip(), menu);
}

TEST_F(MusicFixture, AChangeCompletesARunningFadeALevelLoadInterruptsIt) {
    player->ChangeMusic(forest, 1.0f, 1.0f);
    Run(0.5);
    player->ChangeMusic(chase, 0.5f, 0.5f); // the first fade ends at once: forest at full volume, then out
    EXPECT_EQ(source->Clip(), forest);
    // Outlasts the fade-out and fade-in of 0.5 s each.
    Run(1.5);
    EXPECT_EQ(source->Clip(), chase);

    player->ChangeMusic(forest, 1.0f, 1.0f);
    Run(0.5);
    // Taken halfway through the fade-out of one second, while chase is still the clip, to compare
    // with the volume after the interruption.
    const float midway = source->Volume();
    LevelWith(forest); // stands where it is, then fades from there to the level's track
    EXPECT_EQ(source->Clip(), chase);
    EXPECT_FLOAT_EQ(source->Volume(), midway);
    Run(1.0);
    EXPECT_EQ(source->Clip(), forest);
}

TEST_F(MusicFixture, ALevelWithoutMusicFadesBackToTheDefault) {
    LevelWith(forest);
    Run(1);
    EXPECT_EQ(source->Clip(), forest);
    // A level's null clip has the same effect as a null passed to ChangeMusic: the default track
    // returns.
    LevelWith(nullptr);
    Run(1);
    EXPECT_EQ(source->Clip(), menu);
    EXPECT_FLOAT_EQ(source->Volume(), 1.0f);
}

TEST_F(MusicFixture, DisabledMusicStillChangesTracksSilently) {
    // Disabling music mutes the source but does not stop it, so the change below still runs to its
    // end and the right track is in place when music is enabled again.
    settings->MusicEnabled(false);
    EXPECT_TRUE(source->Mute());
    player->ChangeMusic(chase, 0.25f, 0.25f);
    Run(1);
    EXPECT_EQ(source->Clip(), chase);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(source->HeardVolume(), 0.0f);
    settings->MusicEnabled(true);
    EXPECT_FALSE(source->Mute());
}
