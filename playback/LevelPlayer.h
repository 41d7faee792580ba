#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "story/ILevel.h"
#include "playback/LevelDetails.h"
#include "playback/LevelServices.h"

#include <memory>
#include <optional>
#include <vector>

namespace engine::timeline {
class TimelineAsset;
class TimelinePlayer;
} // namespace engine::timeline
namespace meta {
class IMusicPlayer;
class Vibrator;
} // namespace meta
namespace screens {
class ScreenReference;
}

namespace story {

class AnimationRestore;
class EntryPoint;
class IChoiceMaker;
class LevelPlaces;
class ProgressRestore;
class Snapshoter;
class SpeechBubbleAnimation;
struct State;

// The level component of a timeline level: plays the level's timelines on the
// scene's timeline player and hands every marker to its scenario.
class LevelPlayer : public engine::Component, public ILevel {
public:
    // Scene data.
    std::vector<std::shared_ptr<engine::timeline::TimelineAsset>> m_timelines;
    // Every timeline of the level scene, kept for as long as the level lives (jumps only name them).
    std::vector<std::shared_ptr<engine::timeline::TimelineAsset>> m_sceneTimelines;
    std::shared_ptr<const engine::AudioClip> m_music;
    std::shared_ptr<screens::ScreenReference> m_gameOverScreen;
    std::shared_ptr<screens::ScreenReference> m_reviveScreen;
    engine::Ref<engine::timeline::TimelinePlayer> m_director;
    engine::Ref<meta::Vibrator> m_vibrator;
    engine::Ref<SpeechBubbleAnimation> m_bubble;
    // Where the level's parts were read from, for checks; empty for a level built in code.
    std::shared_ptr<const LevelPlaces> m_places;

    void Inject(const engine::Container& container) override;

    engine::Scene& Scene() const override;
    int ChoiceCount() const override { return details ? details->ChoiceNumber : 0; }
    std::shared_ptr<const engine::AudioClip> Music() const override { return m_music; }
    void PlayLevel(std::function<void(Result)> callback) override;
    void HideLevel() override {}

    const std::vector<std::shared_ptr<engine::timeline::TimelineAsset>>& Timelines() const { return m_timelines; }
    void Timelines(std::vector<std::shared_ptr<engine::timeline::TimelineAsset>> timelines) { m_timelines = std::move(timelines); }

    // The play in progress, for those who watch it (tests, tools).
    const std::shared_ptr<State>& CurrentState() const { return state; }
    const std::shared_ptr<EntryPoint>& CurrentEntryPoint() const { return entryPoint; }

protected:
    void Awake() override;

private:
    void OnTimelinePlay(engine::timeline::TimelinePlayer& director);

    engine::Ref<IChoiceMaker> choiceMaker;
    LevelServices services;
    engine::Ref<meta::IMusicPlayer> musicPlayer;

    std::shared_ptr<EntryPoint> entryPoint;
    std::shared_ptr<AnimationRestore> animationRestore;
    std::shared_ptr<ProgressRestore> progressRestore;
    std::shared_ptr<State> state;
    std::shared_ptr<Snapshoter> snapshoter;
    std::optional<LevelDetails> details;
    engine::Subscription directorStarted;
};

} // namespace story
