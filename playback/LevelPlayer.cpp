/*
 * Runs a timeline level. PlayLevel builds a fresh set of play objects around one State and starts
 * the timeline player. When that player reports a start, OnTimelinePlay gives the markers their
 * bound objects and registers the entry point, which passes each kind of notification to the
 * scenario added for it. Inject has to come before Awake, which already uses the services. The
 * callback of PlayLevel goes to the game over and win scenarios.
 */
#include "playback/LevelPlayer.h"

#include "progress/ILevelListener.h"
#include "engine/core/Node.h"
#include "engine/di/Container.h"
#include "engine/timeline/TimelineAsset.h"
#include "engine/timeline/TimelinePlayer.h"
#include "meta/IMusicPlayer.h"
#include "story/ILevelOwner.h"
#include "playback/AnimationRestore.h"
#include "playback/BranchingScenarios.h"
#include "playback/BubbleScenario.h"
#include "playback/ChoiceScenario.h"
#include "playback/EntryPoint.h"
#include "playback/GameOverScenario.h"
#include "playback/IChoiceMaker.h"
#include "playback/ProgressRestore.h"
#include "playback/Snapshoter.h"

namespace story {

void LevelPlayer::Inject(const engine::Container& container) {
    choiceMaker = container.ResolveRef<IChoiceMaker>();
    services = LevelServices::Resolve(container);
    musicPlayer = container.ResolveRef<meta::IMusicPlayer>();
}

engine::Scene& LevelPlayer::Scene() const { return *GetScene(); }

// The details are built from m_timelines here, so the list must be filled by now; before this
// runs, ChoiceCount answers 0.
void LevelPlayer::Awake() {
    details.emplace(m_timelines);
    services.owner->Register(*this);
    services.listener->Register(*this);
}

void LevelPlayer::PlayLevel(std::function<void(Result)> callback) {
    // Nothing of an earlier play goes on: its entry point stops receiving now.
    if (entryPoint) {
        if (auto* director = m_director.Get()) director->RemoveNotificationReceiver(*entryPoint);
    }
    // Made first because the restores, the snapshoter and several scenarios below share this one
    // state; a new one for each call keeps the progress of an earlier play out.
    state = std::make_shared<State>();
    animationRestore = std::make_shared<AnimationRestore>();
    progressRestore = std::make_shared<ProgressRestore>(state, services.listener);
    snapshoter = std::make_shared<Snapshoter>(state, std::vector<std::shared_ptr<IRestorable>>{});
    entryPoint = std::make_shared<EntryPoint>(*this);

    entryPoint->AddScenario<ChoiceMarker>(std::make_shared<ChoiceScenario>(state, choiceMaker, m_director, services.listener));
    entryPoint->AddScenario<ChoiceReveal>(std::make_shared<RevealScenario>(state, choiceMaker, services.listener));
    entryPoint->AddScenario<GameOverMarker>(std::make_shared<GameOverScenario>(GameOverScenario::Services{
        services, state, m_gameOverScreen, m_reviveScreen, choiceMaker, callback}));
    entryPoint->AddScenario<WinMarker>(std::make_shared<WinScenario>(state, services.listener, callback));
    entryPoint->AddScenario<InterstitialMarker>(std::make_shared<InterstitialScenario>(services.adsSupplier));
    entryPoint->AddScenario<Checkpoint>(std::make_shared<CheckpointScenario>(state, snapshoter));
    entryPoint->AddScenario<Jump>(std::make_shared<JumpScenario>(m_director));
    entryPoint->AddScenario<JumpMarker>(std::make_shared<JumpMarkerScenario>(m_director));
    entryPoint->AddScenario<BubbleMarker>(std::make_shared<BubbleScenario>(m_bubble));
    entryPoint->AddScenario<VibroMarker>(std::make_shared<VibrationScenario>(m_vibrator));
    entryPoint->AddScenario<SnapshotMarker>(std::make_shared<SnapshotScenario>(animationRestore, progressRestore));
    entryPoint->AddScenario<MusicMarker>(std::make_shared<MusicScenario>(musicPlayer));

    if (auto* director = m_director.Get()) {
        // Subscribed before Play, so that a start raised by that very call already reaches
        // OnTimelinePlay.
        directorStarted = director->Started.Subscribe([this](engine::timeline::TimelinePlayer& d) { OnTimelinePlay(d); });
        director->Play();
    }
    services.listener->OnLevelStarted();
}

void LevelPlayer::OnTimelinePlay(engine::timeline::TimelinePlayer& director) {
    const auto& timeline = director.Asset();
    if (timeline) {
        for (const auto& track : timeline->Tracks()) {
            for (const auto& marker : track->Markers()) {
                // Done before the entry point is registered below, so a marker has the object
                // bound to its track by the time it is received.
                if (auto* contextual = dynamic_cast<ContextualMarker*>(marker.get())) contextual->Context(director.GetBinding(*track));
            }
        }
    }
    // Passed as a weak pointer: the level owns the entry point, and the player does not keep the
    // one of an earlier play alive.
    director.AddNotificationReceiver(std::weak_ptr<engine::timeline::INotificationReceiver>(entryPoint));
}

} // namespace story
