/*
 * Drives playback: a frame's seconds become a time range, markers in that range go to receivers,
 * then the tracks and last the clip behaviours are brought to the new time. Calls out to receivers
 * and behaviours can re-enter the player, so the frame's loops note generation_ beforehand and
 * give up once it differs. The graph of clip behaviours is built when play starts from a stop or
 * with a given asset, survives a pause, and is taken down on stop, switch or destruction.
 * firedAtTime_ belongs to the exact value of time_, so code that changes the time must also clear
 * it.
 */
#include "engine/timeline/TimelinePlayer.h"

#include "engine/core/Engine.h"
#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/skeleton/AnimatedSkeleton.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/TrackEntry.h"
#include "engine/timeline/AnimationTrack.h"
#include "engine/timeline/ClipBehaviour.h"
#include "engine/timeline/ClipTrack.h"
#include "engine/timeline/INotificationReceiver.h"
#include "engine/timeline/Marker.h"
#include "engine/timeline/SkeletonTrack.h"
#include "engine/timeline/TimelineAsset.h"

#include <algorithm>

namespace engine::timeline {

struct TimelinePlayer::ClipState {
    std::shared_ptr<const Clip> clip;
    std::unique_ptr<ClipBehaviour> behaviour;
    // Set before OnClipStart and cleared before OnClipStop, so a nested stop does not end the same
    // clip twice.
    bool playing = false;
};

struct TimelinePlayer::TrackState {
    std::shared_ptr<const ClipTrack> track;
    std::vector<ClipState> clips;
    // A clip without a behaviour leaves a null, so an index here matches the index in clips.
    std::vector<ClipBehaviour*> Behaviours() const {
        std::vector<ClipBehaviour*> out;
        for (auto& c : clips) out.push_back(c.behaviour.get());
        return out;
    }
};

namespace {

Node* NodeOf(Object* object) {
    if (auto* node = dynamic_cast<Node*>(object)) return node;
    if (auto* component = dynamic_cast<Component*>(object)) return &component->GetNode();
    return nullptr;
}

// The object itself wins if it is a T; otherwise its node is searched, so a binding may name the
// node or a sibling component.
template <class T>
T* FindOn(Object* object) {
    if (auto* t = dynamic_cast<T*>(object)) return t;
    if (auto* node = NodeOf(object)) return node->GetComponent<T>();
    return nullptr;
}

} // namespace

TimelinePlayer::TimelinePlayer() = default;
TimelinePlayer::~TimelinePlayer() = default;

void TimelinePlayer::Awake() {
    if (playOnAwake_ && asset_) Play();
}

void TimelinePlayer::OnEnable() {
    phase_ = GetEngine().Phase(FramePhase::Timelines).Subscribe([this](const FrameTime& t) {
        Advance(TicksToSeconds(unscaled_ ? t.realDelta : t.gameDelta));
    });
}

void TimelinePlayer::OnDisable() {
    phase_.Reset();
    // state_ is left alone: a playing player goes on after it is enabled again, and clips under
    // the current time get a new OnClipStart.
    StopClips();
}

void TimelinePlayer::OnDestroy() {
    phase_.Reset();
    DestroyGraph();
}

// Call this before playback is moved, paused, stopped or switched; a frame loop further up the
// stack then sees a new number and drops the rest of its work.
void TimelinePlayer::Changed() { ++generation_; }

double TimelinePlayer::Duration() const { return asset_ ? asset_->Duration() : 0.0; }

void TimelinePlayer::SetAsset(std::shared_ptr<TimelineAsset> asset) {
    if (asset == asset_) return;
    // Runs while the old asset is still set, so clips, tracks and Stopped handlers see the
    // timeline that is ending.
    Stop();
    asset_ = std::move(asset);
    skeletonApplied_.clear();
    skeletonSync_ = true;
}

void TimelinePlayer::Play() {
    if (!asset_) return;
    if (state_ == PlayState::Stopped) {
        // A stopped player stands at 0 unless a time was set since.
        Changed();
        firedAtTime_.clear();
        skeletonApplied_.clear();
        skeletonSync_ = true;
        state_ = PlayState::Playing;
        BuildGraph();
    } else if (state_ == PlayState::Paused) {
        // firedAtTime_ stays as it is, so the marker that paused playback is not delivered again.
        state_ = PlayState::Playing;
    }
    Started.Raise(*this);
}

void TimelinePlayer::Play(std::shared_ptr<TimelineAsset> asset) {
    if (!asset) throw std::invalid_argument("Play needs a timeline");
    Changed();
    // The old graph ends at the old time, before asset_ and time_ change. Stopped is not raised on
    // this path.
    DestroyGraph();
    asset_ = std::move(asset);
    time_ = 0;
    firedAtTime_.clear();
    skeletonApplied_.clear();
    skeletonSync_ = true;
    state_ = PlayState::Playing;
    BuildGraph();
    Started.Raise(*this);
}

void TimelinePlayer::Pause() {
    if (state_ != PlayState::Playing) return;
    Changed();
    state_ = PlayState::Paused;
    StopClips();
}

void TimelinePlayer::Resume() {
    if (state_ == PlayState::Paused) state_ = PlayState::Playing;
}

void TimelinePlayer::Stop() {
    if (state_ == PlayState::Stopped) return;
    Changed();
    // Must come before time_ is reset, because OnClipStop gets its local time from time_.
    DestroyGraph();
    state_ = PlayState::Stopped;
    time_ = 0;
    firedAtTime_.clear();
    Stopped.Raise(*this);
}

void TimelinePlayer::SetTime(double seconds) {
    Changed();
    const double duration = Duration();
    // The inner max keeps the upper bound at 0 or more, as clamp requires.
    time_ = std::clamp(seconds, 0.0, std::max(0.0, duration));
    firedAtTime_.clear();
    skeletonSync_ = true;
}

void TimelinePlayer::Evaluate() {
    if (asset_) EvaluateAt(time_);
}

void TimelinePlayer::SetBinding(const Track& track, Ref<Object> object) {
    // The map key is a bare address. The weak pointer beside it tells when that track is gone, so
    // a later track at the same address does not inherit the binding.
    bindings_[&track] = Binding{track.weak_from_this(), std::move(object)};
}

void TimelinePlayer::ClearBinding(const Track& track) { bindings_.erase(&track); }

Object* TimelinePlayer::GetBinding(const Track& track) const {
    bool ok = true;
    return Resolve(track, ok);
}

Object* TimelinePlayer::Resolve(const Track& track, bool& ok) const {
    ok = true;
    auto it = bindings_.find(&track);
    if (it == bindings_.end() || it->second.track.expired()) return nullptr;
    Object* object = it->second.object.Get();
    // An unbound track gives null with ok true; a binding whose object has died gives null with ok
    // false. Clip tracks play in the first case and not in the second.
    ok = object != nullptr || it->second.object.RawUnchecked() == nullptr;
    return object;
}

void TimelinePlayer::AddNotificationReceiver(Ref<INotificationReceiver> receiver) {
    auto* raw = receiver.Get();
    if (!raw) return;
    for (auto& r : receivers_) {
        if (r.raw == raw) return;
    }
    // raw serves only to compare addresses for duplicates and removal; calls go through ref or
    // shared, which can tell that the receiver is gone.
    receivers_.push_back(Receiver{std::move(receiver), {}, raw, false});
}

void TimelinePlayer::AddNotificationReceiver(std::weak_ptr<INotificationReceiver> receiver) {
    auto locked = receiver.lock();
    if (!locked) return;
    for (auto& r : receivers_) {
        if (r.raw == locked.get()) return;
    }
    receivers_.push_back(Receiver{{}, std::move(receiver), locked.get(), true});
}

void TimelinePlayer::RemoveNotificationReceiver(const INotificationReceiver& receiver) {
    std::erase_if(receivers_, [&](const Receiver& r) { return r.raw == &receiver; });
}

void TimelinePlayer::Advance(double seconds) {
    if (state_ != PlayState::Playing || !asset_ || IsDestroyed()) return;
    // A receiver may drop the last outside reference to this player during the frame.
    auto keepAlive = shared_from_this();
    const std::uint64_t generation = generation_;
    const double duration = Duration();
    double from = time_;
    // A negative step counts as 0. A zero step still delivers markers at the current time that
    // have not fired yet.
    double to = time_ + std::max(0.0, seconds);

    // A timeline of length 0 must not enter the loop, where subtracting the duration would never
    // end it; it takes the Hold path and stops.
    if (wrap_ == WrapMode::Loop && duration > 0) {
        // One pass for each end reached. With duration 2, time 1.5 and a step of 1, markers in 1.5
        // to 2 fire, then those in 0 to 0.5, and playback stands at 0.5.
        while (to >= duration) {
            if (!FireRange(from, duration, generation)) return AfterAbort();
            to -= duration;
            from = 0;
            time_ = 0;
            // Needed even if time_ was already 0, so that markers at 0 fire again on the new lap.
            firedAtTime_.clear();
        }
        if (!FireRange(from, to, generation)) return AfterAbort();
        MoveTo(to);
        EvaluateAt(to);
        return;
    }

    const bool reachesEnd = to >= duration;
    if (reachesEnd) to = duration;
    if (!FireRange(from, to, generation)) return AfterAbort();
    MoveTo(to);
    EvaluateAt(to);
    // The last frame is evaluated before the stop. The checks keep a play, pause or jump made by a
    // behaviour in that frame from being stopped here.
    if (reachesEnd && generation_ == generation && state_ == PlayState::Playing) Stop();
}

void TimelinePlayer::MoveTo(double time) {
    // Moving to the same time keeps the fired list, which stops a marker at the end of one frame
    // from firing again at the start of the next.
    if (time != time_) {
        time_ = time;
        firedAtTime_.clear();
    }
}

void TimelinePlayer::AfterAbort() {
    // A receiver moved playback elsewhere: show the new position at once.
    if (state_ == PlayState::Playing && asset_ && !IsDestroyed()) EvaluateAt(time_);
}

bool TimelinePlayer::FireRange(double from, double to, std::uint64_t generation) {
    // Owns marker and track, so both outlive a receiver that removes them before their turn.
    struct Due {
        double time;
        int track;
        std::shared_ptr<Marker> marker;
        std::shared_ptr<Track> owner;
    };
    std::vector<Due> due;
    const auto tracks = asset_->Tracks();
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        if (tracks[i]->Muted()) continue;
        for (auto& marker : tracks[i]->Markers()) {
            const double t = marker->Time();
            // Both ends count. A marker at 0.1 fires in the frame from 0 to 0.1; the next frame
            // starts at 0.1 and finds it in firedAtTime_.
            if (t < from || t > to) continue;
            if (t == time_ && std::find(firedAtTime_.begin(), firedAtTime_.end(), marker.get()) != firedAtTime_.end()) continue;
            due.push_back(Due{t, static_cast<int>(i), marker, tracks[i]});
        }
    }
    // Stable, so markers of one track at the same time keep the track's own order.
    std::stable_sort(due.begin(), due.end(), [](const Due& a, const Due& b) {
        return a.time != b.time ? a.time < b.time : a.track < b.track;
    });
    for (auto& d : due) {
        if (generation_ != generation || IsDestroyed()) return false;
        // Time moves first, so the receiver reads the marker's time from Time(). The marker is
        // listed before delivery: a pause inside keeps it listed, while a jump clears the list and
        // lets it fire again.
        MoveTo(d.time);
        firedAtTime_.push_back(d.marker.get());
        Deliver(*d.marker, *d.owner);
    }
    return generation_ == generation && !IsDestroyed();
}

void TimelinePlayer::Deliver(Marker& marker, const Track& track) {
    bool ok = true;
    Object* context = Resolve(track, ok);
    // A copy, since receivers may add or remove others while being called. A change in playback
    // does not cut this loop short; the remaining receivers still get this marker.
    const auto receivers = receivers_;
    for (auto& r : receivers) {
        if (r.isShared) {
            if (auto locked = r.shared.lock()) locked->OnNotify(*this, marker, context);
        } else if (auto* receiver = r.ref.Get()) {
            receiver->OnNotify(*this, marker, context);
        }
    }
    Node* node = NodeOf(context);
    if (!node || node->IsDestroyed()) return;
    std::vector<Ref<INotificationReceiver>> onNode;
    for (auto* receiver : node->GetComponents<INotificationReceiver>()) {
        // A receiver that is both registered and on the bound node is called once.
        const bool listed = std::any_of(receivers.begin(), receivers.end(), [&](const Receiver& r) { return r.raw == receiver; });
        if (!listed) onNode.emplace_back(receiver);
    }
    for (auto& r : onNode) {
        // Checked again for each call, as an earlier receiver may have destroyed this one or the
        // bound object.
        if (auto* receiver = r.Get()) receiver->OnNotify(*this, marker, Resolve(track, ok));
    }
}

void TimelinePlayer::EvaluateAt(double time) {
    if (!asset_) return;
    auto keepAlive = shared_from_this();
    const std::uint64_t generation = generation_;
    // A copy of the list, so it stays valid if applying a track changes the asset or its tracks.
    const auto tracks = asset_->Tracks();
    for (auto& track : tracks) {
        if (track->Muted()) continue;
        bool ok = true;
        Object* binding = Resolve(*track, ok);
        if (!binding) continue;
        if (auto* animation = dynamic_cast<const AnimationTrack*>(track.get())) {
            animation->Apply(*binding, time);
        } else if (auto* skeleton = dynamic_cast<const SkeletonTrack*>(track.get())) {
            ApplySkeletonTrack(*skeleton, *binding, time);
        }
        if (generation_ != generation || IsDestroyed()) return;
    }
    // Reached only when the loop got through the tracks; an early return leaves the flag set, so
    // the next evaluation still resynchronises.
    skeletonSync_ = false;
    EvaluateClips(time);
}

void TimelinePlayer::ApplySkeletonTrack(const SkeletonTrack& track, Object& binding, double time) {
    auto* target = FindOn<skeleton::AnimatedSkeleton>(&binding);
    if (!target || !target->GetAnimationState() || !target->Data()) return;
    auto [it, inserted] = skeletonApplied_.try_emplace(&track, -1);
    int& applied = it->second;
    const int index = track.ClipAt(time);
    if (index < 0) {
        // Forgetting the clip lets the same one start again when playback comes back to it.
        applied = -1;
        return;
    }
    // Within a clip the skeleton's own state advances the animation, so there is nothing to do
    // until another clip or a jump.
    if (index == applied && !skeletonSync_) return;
    const auto& clip = track.Clips()[static_cast<std::size_t>(index)];
    const float local = static_cast<float>(time - clip.start);
    auto& state = *target->GetAnimationState();
    auto current = state.GetCurrent(clip.trackIndex);
    // After a jump inside the same clip, only the time is moved if its animation is still current;
    // setting it again would start a new cross-fade. For a clip starting at 2, a jump to 2.25
    // gives 0.25.
    if (index == applied && current && current->GetAnimation() && current->GetAnimation()->Name() == clip.animation) {
        current->SetTrackTime(local);
    } else if (!target->Data()->FindAnimation(clip.animation)) {
        if (missingAnimations_.emplace(&track, index).second) {
            Log::Host().error("Timeline '{}' track '{}': the skeleton has no animation '{}'; the clip plays nothing", asset_->Name(), track.Name(),
                              clip.animation);
        }
    } else {
        auto entry = state.SetAnimation(clip.trackIndex, clip.animation, clip.loop);
        if (clip.mix >= 0) entry->SetMixDuration(clip.mix);
        entry->SetTrackTime(local);
    }
    // Also recorded for a missing animation, which saves looking it up again every frame.
    applied = index;
}

void TimelinePlayer::BuildGraph() {
    if (graphBuilt_ || !asset_) return;
    graphBuilt_ = true;
    for (auto& track : asset_->Tracks()) {
        auto clipTrack = std::dynamic_pointer_cast<const ClipTrack>(track);
        // Mute is read here for clip tracks and not during evaluation, so a change takes effect
        // when the graph is next built.
        if (!clipTrack || clipTrack->Muted()) continue;
        auto state = std::make_unique<TrackState>();
        state->track = clipTrack;
        bool ok = true;
        Object* binding = Resolve(*clipTrack, ok);
        // With a dead binding the track gets no clips, yet it still receives OnGraphStart and
        // OnGraphStop with an empty list.
        if (ok) {
            for (auto& clip : clipTrack->Clips()) state->clips.push_back(ClipState{clip, clip->CreateBehaviour(*this, binding), false});
        }
        auto* raw = state.get();
        graph_.push_back(std::move(state));
        clipTrack->OnGraphStart(*this, binding, raw->Behaviours());
    }
}

void TimelinePlayer::DestroyGraph() {
    if (!graphBuilt_) return;
    // Clips get OnClipStop before their track gets OnGraphStop.
    StopClips();
    // Cleared before the callbacks, so a nested call returns at once.
    graphBuilt_ = false;
    auto graph = std::move(graph_);
    graph_.clear();
    for (auto& state : graph) {
        bool ok = true;
        state->track->OnGraphStop(*this, Resolve(*state->track, ok), state->Behaviours());
    }
    // A loop further up the stack still holds pointers into these states. They are kept until the
    // outermost loop ends.
    if (evaluating_ > 0) {
        for (auto& state : graph) retired_.push_back(std::move(state));
    }
}

void TimelinePlayer::StopClips() {
    ++evaluating_;
    std::vector<TrackState*> states;
    for (auto& s : graph_) states.push_back(s.get());
    for (auto* state : states) {
        bool ok = true;
        Object* binding = Resolve(*state->track, ok);
        for (auto& c : state->clips) {
            if (!c.playing) continue;
            c.playing = false;
            // For a clip from 2 to 4 stopped at time 5, the local time is 2, its full length.
            const double local = std::clamp(time_ - c.clip->Start(), 0.0, c.clip->Duration());
            if (c.behaviour) c.behaviour->OnClipStop(ClipFrame{*this, *c.clip, binding, local, c.clip->Duration(), c.clip->WeightAt(local)});
        }
    }
    if (--evaluating_ == 0) retired_.clear();
}

void TimelinePlayer::EvaluateClips(double time) {
    if (state_ != PlayState::Playing || !graphBuilt_) return;
    ++evaluating_;
    // A guard object, so that the early returns below also lower the depth and free retired
    // states.
    struct Done {
        int& depth;
        std::vector<std::unique_ptr<TrackState>>& retired;
        ~Done() {
            if (--depth == 0) retired.clear();
        }
    } done{evaluating_, retired_};
    const std::uint64_t generation = generation_;
    std::vector<TrackState*> states;
    for (auto& s : graph_) states.push_back(s.get());
    // The two passes run per track, so ends come before starts within one track but not across
    // tracks.
    for (auto* state : states) {
        bool ok = true;
        Object* binding = Resolve(*state->track, ok);
        // Clips that end go first, so a clip that follows starts on a clean slate.
        for (int pass = 0; pass < 2; ++pass) {
            for (auto& c : state->clips) {
                // A track whose bound object has died counts as outside, which ends its playing
                // clips.
                const bool inside = ok && c.clip->Contains(time);
                const double local = std::clamp(time - c.clip->Start(), 0.0, c.clip->Duration());
                ClipFrame frame{*this, *c.clip, binding, local, c.clip->Duration(), c.clip->WeightAt(local)};
                if (pass == 0 && c.playing && !inside) {
                    c.playing = false;
                    if (c.behaviour) c.behaviour->OnClipStop(frame);
                } else if (pass == 1 && inside) {
                    if (!c.playing) {
                        c.playing = true;
                        if (c.behaviour) c.behaviour->OnClipStart(frame);
                        // OnClipStart may have moved playback; ProcessFrame must not then run with
                        // the old frame.
                        if (generation_ != generation || IsDestroyed()) return;
                    }
                    if (c.behaviour) c.behaviour->ProcessFrame(frame);
                }
                if (generation_ != generation || IsDestroyed()) return;
            }
        }
    }
}

} // namespace engine::timeline
