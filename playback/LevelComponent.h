#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "playback/LevelServices.h"
#include "story/ILevel.h"

#include <functional>
#include <memory>

namespace engine::timeline {
class TimelinePlayer;
}
namespace screens {
class ScreenReference;
}

namespace story {

class IMakeChoices;
class Level;
class LevelPlaces;
class LevelContext;

// The level component of a page-based level: reads its pages one after the
// other (cutscenes and choices) on the scene's timeline player, offers a
// revive after a bad pick, and reports to the level state like a timeline level.
class LevelComponent : public engine::Component, public ILevel {
public:
    // Scene data.
    engine::Ref<engine::timeline::TimelinePlayer> m_director;
    std::shared_ptr<Level> m_level;
    std::shared_ptr<const engine::AudioClip> m_music;
    std::shared_ptr<screens::ScreenReference> m_reviveScreen;
    std::shared_ptr<screens::ScreenReference> m_gameOverScreen;
    // Where the level's parts were read from, for checks; empty for a level built in code.
    std::shared_ptr<const LevelPlaces> m_places;

    void Inject(const engine::Container& container) override;

    engine::Scene& Scene() const override;
    int ChoiceCount() const override { return choiceCount; }
    std::shared_ptr<const engine::AudioClip> Music() const override { return m_music; }
    void PlayLevel(std::function<void(Result)> callback) override;
    void HideLevel() override;

    engine::timeline::TimelinePlayer* Director() const { return m_director.Get(); }
    void Director(engine::Ref<engine::timeline::TimelinePlayer> director) { m_director = std::move(director); }
    const std::shared_ptr<Level>& GetLevel() const { return m_level; }
    void SetLevel(std::shared_ptr<Level> level) { m_level = std::move(level); }
    const std::shared_ptr<LevelContext>& Context() const { return context; }

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Routine Play(std::shared_ptr<Level> level, std::function<void(Result)> callback);
    engine::Routine RewardedRevive();
    engine::Routine FreeRevive();

    LevelServices services;
    engine::Ref<IMakeChoices> choiceMaker;

    std::shared_ptr<LevelContext> context;
    engine::RoutineHandle playRoutine;
    int choiceCount = 0;
};

} // namespace story
