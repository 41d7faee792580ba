#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"

#include <cstdint>
#include <map>
#include <set>
#include <utility>
#include <memory>
#include <vector>

namespace engine::timeline {

class ClipBehaviour;
class ClipTrack;
class INotificationReceiver;
class Marker;
class SkeletonTrack;
class TimelineAsset;
class Track;

enum class PlayState { Stopped, Playing, Paused };

// What happens when playback reaches the end of the timeline.
enum class WrapMode {
    Hold, // the last frame is evaluated and kept, the player stops and raises Stopped
    Loop  // playback goes on from the start; markers fire again on every lap
};

// Plays one timeline asset at a time on the objects bound to its tracks.
//
// Time advances in the engine's timeline phase by the frame's game time (real
// time when UseUnscaledTime is set). Each frame, the markers that playback
// moves across are delivered, in time order (equal times in track order), to
// the receivers, synchronously; then the tracks are evaluated at the new time.
// A marker at the position playback starts from fires too, unless it already
// fired there: so markers at 0 fire when play starts, a marker at the time of
// a jump fires when playback goes on from there, and a marker that paused the
// player does not fire again on resume. Setting the time (a jump) fires
// nothing that was skipped. A receiver may jump, pause, stop or switch the
// timeline inside a notification: the rest of that frame's markers are then
// dropped, and playback goes on from the new position in the next frame.
//
// A stopped player stands at time 0; the scene keeps the pose it was last
// evaluated at.
class TimelinePlayer : public Component {
public:
    TimelinePlayer();
    ~TimelinePlayer() override;

    const std::shared_ptr<TimelineAsset>& Asset() const { return asset_; }
    // Stops what plays and takes another asset without starting it.
    void SetAsset(std::shared_ptr<TimelineAsset> asset);

    // Plays the current asset from where it stands: a stopped player stands at
    // 0 unless a time was set since. Raises Started every time it is called
    // with an asset.
    void Play();
    // Plays another (or the same) asset from its start.
    void Play(std::shared_ptr<TimelineAsset> asset);
    void Pause();
    void Resume();
    // Stops and goes back to time 0; raises Stopped when it was playing or paused.
    void Stop();

    double Time() const { return time_; }
    // A jump: the next frame goes on from here; skipped markers do not fire.
    void SetTime(double seconds);
    // Applies the tracks at the current time now, without firing markers.
    void Evaluate();
    double Duration() const;
    PlayState State() const { return state_; }
    bool IsPlaying() const { return state_ == PlayState::Playing; }

    WrapMode Wrap() const { return wrap_; }
    void SetWrap(WrapMode mode) { wrap_ = mode; }
    bool UseUnscaledTime() const { return unscaled_; }
    void SetUseUnscaledTime(bool value) { unscaled_ = value; }
    // Plays the asset when the component first wakes.
    bool PlayOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool value) { playOnAwake_ = value; }

    Event<TimelinePlayer&> Started;
    Event<TimelinePlayer&> Stopped;

    // Bindings of tracks (of any asset) to scene objects, resolved at every
    // step. A track whose object is gone is skipped.
    void SetBinding(const Track& track, Ref<Object> object);
    void ClearBinding(const Track& track);
    Object* GetBinding(const Track& track) const;

    // Receivers of every marker this player passes; adding one twice keeps one.
    // Components on a track's bound node that are receivers also get that track's markers.
    void AddNotificationReceiver(Ref<INotificationReceiver> receiver);
    void AddNotificationReceiver(std::weak_ptr<INotificationReceiver> receiver);
    void RemoveNotificationReceiver(const INotificationReceiver& receiver);

    // Advances playback as one frame of `seconds` would; the frame phase calls it.
    void Advance(double seconds);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct Binding {
        std::weak_ptr<const Track> track;
        Ref<Object> object;
    };
    struct Receiver {
        Ref<INotificationReceiver> ref;
        std::weak_ptr<INotificationReceiver> shared;
        const INotificationReceiver* raw = nullptr;
        bool isShared = false;
    };
    struct ClipState;
    struct TrackState;

    bool FireRange(double from, double to, std::uint64_t generation);
    void Deliver(Marker& marker, const Track& track);
    void EvaluateAt(double time);
    void EvaluateClips(double time);
    void ApplySkeletonTrack(const SkeletonTrack& track, Object& binding, double time);
    void AfterAbort();
    void MoveTo(double time);
    void StopClips();
    void BuildGraph();
    void DestroyGraph();
    void Changed();
    // The binding of a track: ok is false when a bound object is gone.
    Object* Resolve(const Track& track, bool& ok) const;

    std::shared_ptr<TimelineAsset> asset_;
    double time_ = 0;
    PlayState state_ = PlayState::Stopped;
    WrapMode wrap_ = WrapMode::Hold;
    bool unscaled_ = false;
    bool playOnAwake_ = false;
    std::uint64_t generation_ = 0;
    // Markers that already fired at exactly time_.
    std::vector<const Marker*> firedAtTime_;
    std::map<const Track*, Binding> bindings_;
    std::vector<Receiver> receivers_;
    std::vector<std::unique_ptr<TrackState>> graph_;
    // Graph parts dropped while they were being evaluated, freed afterwards.
    std::vector<std::unique_ptr<TrackState>> retired_;
    int evaluating_ = 0;
    bool graphBuilt_ = false;
    std::map<const Track*, int> skeletonApplied_;
    // Clips (track, index) whose animation the skeleton lacks, reported once each.
    std::set<std::pair<const Track*, int>> missingAnimations_;
    bool skeletonSync_ = true;
    Subscription phase_;
};

} // namespace engine::timeline
