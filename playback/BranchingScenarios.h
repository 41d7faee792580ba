/*
 * Declares scenarios that each handle one notification type and act through collaborators given in
 * the constructor. The director, ads, music and vibration targets are held as engine::Ref, while
 * the level listener is a shared_ptr and so lives at least as long as its scenario. The two jump
 * scenarios take different notifications but share one static jump routine.
 */
#pragma once

#include "engine/core/Object.h"
#include "story/Result.h"
#include "playback/IScenario.h"
#include "playback/State.h"
#include "playback/StoryMarkers.h"

#include <functional>
#include <memory>

namespace app {
class ILevelListener;
}
namespace engine::timeline {
class TimelinePlayer;
}
namespace meta {
class IMusicPlayer;
class Vibrator;
} // namespace meta
namespace monetisation {
class IAdsSupplier;
}

namespace story {

// Starts the target timeline of a jump at its landing time.
class JumpScenario : public IScenario<story::Jump> {
public:
    explicit JumpScenario(engine::Ref<engine::timeline::TimelinePlayer> director) : director(std::move(director)) {}
    void OnNotify(story::Jump& jump, EntryPoint& input) override;
    // Static so that JumpMarkerScenario can call it with its own director; a null player or a jump
    // that cannot be made leaves playback as it is.
    static void Perform(engine::timeline::TimelinePlayer* player, const story::Jump& jump);

private:
    engine::Ref<engine::timeline::TimelinePlayer> director;
};

// Handles a jump carried by a marker; a marker without one is ignored.
class JumpMarkerScenario : public IScenario<JumpMarker> {
public:
    explicit JumpMarkerScenario(engine::Ref<engine::timeline::TimelinePlayer> director) : director(std::move(director)) {}
    void OnNotify(JumpMarker& marker, EntryPoint& input) override;

private:
    engine::Ref<engine::timeline::TimelinePlayer> director;
};

// Ends the level as won, with the marker's dance.
class WinScenario : public IScenario<WinMarker> {
public:
    WinScenario(std::shared_ptr<State> state, std::shared_ptr<app::ILevelListener> listener, std::function<void(Result)> levelEndCallback)
        : state(std::move(state)), listener(std::move(listener)), levelEndCallback(std::move(levelEndCallback)) {}
    void OnNotify(WinMarker& marker, EntryPoint& input) override;

private:
    std::shared_ptr<State> state;
    std::shared_ptr<app::ILevelListener> listener;
    // May be empty; when set, it gets the result before the listener does.
    std::function<void(Result)> levelEndCallback;
};

// Requests the after-choice interstitial when its marker is reached; nothing is read from the
// marker itself.
class InterstitialScenario : public IScenario<InterstitialMarker> {
public:
    explicit InterstitialScenario(engine::Ref<monetisation::IAdsSupplier> adsSupplier) : adsSupplier(std::move(adsSupplier)) {}
    void OnNotify(InterstitialMarker& marker, EntryPoint& input) override;

private:
    engine::Ref<monetisation::IAdsSupplier> adsSupplier;
};

// Switches to the marker's music, taking both the fade-out and the fade-in from the marker.
class MusicScenario : public IScenario<MusicMarker> {
public:
    explicit MusicScenario(engine::Ref<meta::IMusicPlayer> player) : player(std::move(player)) {}
    void OnNotify(MusicMarker& marker, EntryPoint& input) override;

private:
    engine::Ref<meta::IMusicPlayer> player;
};

// Turns a light or medium marker into the matching vibration and throws for any other type.
class VibrationScenario : public IScenario<VibroMarker> {
public:
    explicit VibrationScenario(engine::Ref<meta::Vibrator> vibrator) : vibrator(std::move(vibrator)) {}
    void OnNotify(VibroMarker& marker, EntryPoint& input) override;

private:
    // May be unset; a light or medium marker then passes without effect.
    engine::Ref<meta::Vibrator> vibrator;
};

} // namespace story
