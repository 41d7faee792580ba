/*
 * Plays skeleton animations on numbered tracks and turns them into bone poses. Calls that set,
 * queue or clear animations, and Update, change the tracks first and put their notifications in a
 * shared pending list, which Drain runs once the change is done. Update moves entry times forward,
 * collects passed event keys and completions, and starts queued entries that are due. Apply then
 * samples the timelines at those times and writes local bone values and slot attachments, so it
 * belongs after Update in a frame.
 */
#include "engine/skeleton/AnimationState.h"

#include "engine/core/Errors.h"
#include "engine/core/Math.h"
#include "engine/skeleton/Animation.h"
#include "engine/skeleton/BoneData.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/TrackEntry.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace engine::skeleton {

namespace {

// Turns a keyed value into a local bone value: a setup rotation of 30 with a key of 15 gives 45, a
// setup scale of 2 with a key of 0.5 gives 1. An angle travels in x with y at 0.
Vec2 Absolute(BoneProperty property, const BoneData& setup, Vec2 keyed) {
    switch (property) {
    case BoneProperty::Translate: return {setup.x + keyed.x, setup.y + keyed.y};
    case BoneProperty::Rotate: return {setup.rotation + keyed.x, 0};
    case BoneProperty::Scale: return {setup.scaleX * keyed.x, setup.scaleY * keyed.y};
    }
    return keyed;
}

// Uses the same layout as Absolute, so Mix can blend values from either source.
Vec2 Read(BoneProperty property, const Bone& bone) {
    switch (property) {
    case BoneProperty::Translate: return {bone.x, bone.y};
    case BoneProperty::Rotate: return {bone.rotation, 0};
    case BoneProperty::Scale: return {bone.scaleX, bone.scaleY};
    }
    return {};
}

void Write(BoneProperty property, Bone& bone, Vec2 value) {
    switch (property) {
    case BoneProperty::Translate: bone.x = value.x; bone.y = value.y; break;
    case BoneProperty::Rotate: bone.rotation = value.x; break;
    case BoneProperty::Scale: bone.scaleX = value.x; bone.scaleY = value.y; break;
    }
}

Vec2 Mix(BoneProperty property, Vec2 from, Vec2 to, float alpha) {
    if (property != BoneProperty::Rotate) return Lerp(from, to, alpha);
    // Rotations turn the short way round.
    float diff = std::fmod(to.x - from.x, 360.0f);
    // After fmod the difference lies between -360 and 360, so one correction is enough. From 350
    // to 10 it is -340, which becomes 20, and half way the result is 360. The result is not
    // wrapped back into one turn.
    if (diff > 180) diff -= 360;
    if (diff < -180) diff += 360;
    return {from.x + diff * alpha, 0};
}

} // namespace

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
    // Checked once here because the other methods use data_ without testing it.
    if (!data_) throw std::invalid_argument("An animation state needs skeleton data");
}

AnimationState::~AnimationState() = default;

// Creates missing tracks up to the number asked for. Growing the vector invalidates references to
// other tracks, so callers must finish with theirs before Drain runs handlers that may add tracks.
AnimationState::Track& AnimationState::TrackAt(int track) {
    if (track < 0) throw ArgumentOutOfRangeError("track");
    if (static_cast<std::size_t>(track) >= tracks_.size()) tracks_.resize(static_cast<std::size_t>(track) + 1);
    return tracks_[static_cast<std::size_t>(track)];
}

// Callers run this before TrackAt, so an unknown name throws without changing or adding a track.
const Animation* AnimationState::Find(const std::string& name) const {
    const Animation* animation = data_->FindAnimation(name);
    if (!animation) throw std::invalid_argument("Animation not found: " + name);
    return animation;
}

std::shared_ptr<TrackEntry> AnimationState::GetCurrent(int track) const {
    if (track < 0 || static_cast<std::size_t>(track) >= tracks_.size()) return nullptr;
    return tracks_[static_cast<std::size_t>(track)].current;
}

// The default fade depends on the pair of animations. The previous one is null when the track is
// idle or its last entry is the empty animation.
std::shared_ptr<TrackEntry> AnimationState::Make(int track, const Animation* animation, bool loop, const Animation* previous) {
    auto entry = std::make_shared<TrackEntry>(animation, track, loop);
    entry->mixDuration_ = data_->GetMix(previous, animation);
    return entry;
}

void AnimationState::SetCurrent(Track& track, std::shared_ptr<TrackEntry> entry) {
    if (auto old = track.current) {
        // A mix-out time set on the outgoing entry wins over the duration the new entry came with.
        if (old->mixOut_ >= 0) entry->mixDuration_ = old->mixOut_;
        // One cross-fade at a time: an entry still fading in lets go of its predecessor.
        if (old->mixingFrom_) {
            EndEntry(old->mixingFrom_);
            // If B is still fading in from A when C starts, C fades from B alone. Keeping the link
            // would chain shared pointers and hold old entries alive.
            old->mixingFrom_.reset();
        }
        // With a fade the old entry stays alive through mixingFrom_ and Update ends it later;
        // without one it ends now.
        if (entry->mixDuration_ > 0) entry->mixingFrom_ = old;
        else EndEntry(old);
    }
    entry->mixTime_ = 0;
    entry->started_ = true;
    track.current = entry;
    // The captured pointer keeps the entry alive until its handlers have run, even if the track
    // has moved on by then.
    Queue([this, entry] {
        entry->Started.Raise(*entry);
        Started.Raise(*entry);
    });
}

std::shared_ptr<TrackEntry> AnimationState::SetAnimation(int track, const std::string& name, bool loop) {
    const Animation* animation = Find(name);
    auto& t = TrackAt(track);
    // Entries dropped from the queue never started, so they are only flagged and raise no Ended.
    for (auto& queued : t.queue) queued->ended_ = true;
    t.queue.clear();
    auto entry = Make(track, animation, loop, t.current ? t.current->animation_ : nullptr);
    SetCurrent(t, entry);
    // Started handlers run before this call returns, unless it was itself made from a handler;
    // then they follow once that handler is done.
    Drain();
    return entry;
}

void AnimationState::Enqueue(Track& t, const TrackEntry& last, const std::shared_ptr<TrackEntry>& entry, float delay) {
    // A delay of 0 or less counts from the end of the entry before.
    if (delay <= 0) {
        float end = last.Duration();
        // A looping entry that plays already hands over at the end of its running lap.
        if (&last == t.current.get() && last.loop_ && end > 0) end *= std::max(1.0f, std::ceil(last.trackTime_ / end));
        // For a looping entry of 2 seconds at track time 4.5, the third lap ends at 6, so a delay
        // of -0.5 becomes 5.5. The stored delay is measured on the track time of the entry before
        // and is never negative.
        delay = std::max(0.0f, end + delay);
    }
    entry->delay_ = delay;
    t.queue.push_back(entry);
}

std::shared_ptr<TrackEntry> AnimationState::AddAnimation(int track, const std::string& name, bool loop, float delay) {
    const Animation* animation = Find(name);
    auto& t = TrackAt(track);
    auto last = t.queue.empty() ? t.current : t.queue.back();
    auto entry = Make(track, animation, loop, last ? last->animation_ : nullptr);
    if (!last) {
        SetCurrent(t, entry);
        // With nothing to wait behind, the delay becomes negative track time: 1.5 starts the entry
        // at -1.5, and it fires no event keys and poses nothing until it reaches 0. Set before
        // Drain, so handlers already see it.
        entry->trackTime_ = -std::max(0.0f, delay);
        Drain();
        return entry;
    }
    Enqueue(t, *last, entry, delay);
    return entry;
}

std::shared_ptr<TrackEntry> AnimationState::SetEmptyAnimation(int track, float mix) {
    auto& t = TrackAt(track);
    for (auto& queued : t.queue) queued->ended_ = true;
    t.queue.clear();
    // An entry without an animation has no timelines, so Apply blends the outgoing values towards
    // the pose below.
    auto entry = std::make_shared<TrackEntry>(nullptr, track, false);
    entry->mixDuration_ = std::max(0.0f, mix);
    if (!t.current) {
        // An idle track has nothing to fade, so the caller gets an entry that is already over
        // instead of null.
        entry->ended_ = true;
        return entry;
    }
    SetCurrent(t, entry);
    // Tested after SetCurrent, which may have replaced the duration with the old entry's mix-out
    // time.
    if (entry->mixDuration_ == 0) {
        EndEntry(entry);
        t.current.reset();
    }
    Drain();
    return entry;
}

std::shared_ptr<TrackEntry> AnimationState::AddEmptyAnimation(int track, float mix, float delay) {
    auto& t = TrackAt(track);
    auto last = t.queue.empty() ? t.current : t.queue.back();
    if (!last) {
        auto entry = std::make_shared<TrackEntry>(nullptr, track, false);
        entry->ended_ = true;
        return entry;
    }
    auto entry = std::make_shared<TrackEntry>(nullptr, track, false);
    entry->mixDuration_ = std::max(0.0f, mix);
    Enqueue(t, *last, entry, delay);
    return entry;
}

// Drops everything without a fade; a number out of range is ignored. Apply then skips the track,
// so bones keep the values last written to them unless something else changes them.
void AnimationState::ClearTrack(int track) {
    if (track < 0 || static_cast<std::size_t>(track) >= tracks_.size()) return;
    auto& t = tracks_[static_cast<std::size_t>(track)];
    for (auto& queued : t.queue) queued->ended_ = true;
    t.queue.clear();
    if (auto current = t.current) {
        if (current->mixingFrom_) EndEntry(current->mixingFrom_);
        current->mixingFrom_.reset();
        EndEntry(current);
        t.current.reset();
    }
    Drain();
}

void AnimationState::ClearTracks() {
    // Goes by index because handlers run inside ClearTrack and may add tracks, which would
    // invalidate iterators.
    for (int i = 0; i < TrackCount(); ++i) ClearTrack(i);
}

// The flag ensures that Ended is queued at most once for an entry, whichever path gets here first.
void AnimationState::EndEntry(const std::shared_ptr<TrackEntry>& entry) {
    if (entry->ended_) return;
    entry->ended_ = true;
    Queue([this, entry] {
        entry->Ended.Raise(*entry);
        Ended.Raise(*entry);
    });
}

void AnimationState::Advance(TrackEntry& entry, float delta) {
    const float before = entry.trackTime_;
    entry.trackTime_ += delta;
    const float after = entry.trackTime_;
    // An entry in its delay, or one without an animation, still moves its time but has no event
    // keys to fire and no lap to complete.
    if (after < 0 || !entry.animation_) return;
    const float duration = entry.Duration();
    auto self = entry.shared_from_this();

    // The range leaves out lo and includes hi, so a key on the border between two updates fires
    // once. Event indices outside the skeleton data are skipped.
    auto fire = [&](float lo, float hi) {
        if (!entry.animation_) return;
        for (auto& key : entry.animation_->Events()) {
            if (key.time > lo && key.time <= hi && key.event >= 0 && static_cast<std::size_t>(key.event) < data_->Events().size()) {
                const EventData* event = &data_->Events()[static_cast<std::size_t>(key.event)];
                Queue([this, self, event] {
                    self->EventRaised.Raise(*self, *event);
                    EventRaised.Raise(*self, *event);
                });
            }
        }
    };

    bool completed = false;
    if (entry.loop_ && duration > 0) {
        const float lapBefore = std::floor(std::max(0.0f, before) / duration);
        const float lapAfter = std::floor(after / duration);
        const float local = after - lapAfter * duration;
        if (lapAfter > lapBefore) {
            // With a duration of 2, a step from 1.5 to 2.5 fires the keys after 1.5 up to 2, then
            // those from the start up to 0.5. The lower bound of -1 lets a key at time 0 fire
            // again on the new lap.
            fire(entry.lastEventTime_, duration);
            fire(-1, local);
            completed = true;
        } else {
            fire(entry.lastEventTime_, local);
        }
        entry.lastEventTime_ = local;
    } else {
        // Time is held at the duration, so once the end is reached the range is empty and the last
        // keys do not repeat. A looping entry with no duration also lands here, which avoids
        // dividing by zero.
        const float local = std::min(after, duration);
        fire(entry.lastEventTime_, local);
        entry.lastEventTime_ = std::max(entry.lastEventTime_, local);
        // The track time keeps growing past the end, so the counter is what limits this to one
        // completion.
        completed = entry.completions_ == 0 && after >= duration;
    }
    if (completed) {
        ++entry.completions_;
        Queue([this, self] {
            self->Completed.Raise(*self);
            Completed.Raise(*self);
        });
    }
}

void AnimationState::Update(float delta) {
    delta *= timeScale_;
    for (auto& t : tracks_) {
        if (!t.current) continue;
        auto current = t.current;
        Advance(*current, delta * current->timeScale_);
        if (auto from = current->mixingFrom_) {
            // The replaced entry goes only after a pose at the fade's end was applied.
            const bool faded = current->mixTime_ >= current->mixDuration_;
            // The outgoing entry bypasses Advance, so its pose keeps moving during the fade but it
            // raises no events or completions.
            from->trackTime_ += delta * from->timeScale_;
            current->mixTime_ += delta;
            if (faded) {
                EndEntry(from);
                current->mixingFrom_.reset();
            }
        }
        while (!t.queue.empty() && t.queue.front()->delay_ <= current->trackTime_) {
            auto next = t.queue.front();
            t.queue.pop_front();
            // An entry due at 2 when the track time is 2.05 starts 0.05 in, so hand-overs do not
            // drift with the frame length. The loop lets several short entries pass in one update.
            const float leftover = current->trackTime_ - next->delay_;
            SetCurrent(t, next);
            Advance(*next, leftover);
            current = next;
        }
        // A track that faded out to the empty animation is cleared.
        if (current->IsEmptyAnimation() && !current->mixingFrom_ && t.queue.empty()) {
            // The queue must be empty first, because a queued entry's delay is measured on this
            // entry's track time.
            EndEntry(current);
            t.current.reset();
        }
    }
    // Handlers may add tracks, so they run only after the loop over tracks_ is finished.
    Drain();
}

void AnimationState::Apply(Skeleton& skeleton) {
    struct Prop {
        bool hasFrom = false, hasTo = false;
        Vec2 from, to;
    };
    bool lowest = true;
    for (auto& t : tracks_) {
        auto current = t.current;
        // An entry still waiting for its delay poses nothing yet.
        if (!current || (current->trackTime_ < 0 && !current->mixingFrom_)) continue;
        auto from = current->mixingFrom_;
        const float alpha = from && current->mixDuration_ > 0 ? std::min(1.0f, current->mixTime_ / current->mixDuration_) : 1.0f;
        const bool mixing = from != nullptr;
        // Merges both animations by bone and property, so a property keyed by both is blended and
        // written once. Properties that neither one keys are left untouched.
        std::map<std::pair<int, BoneProperty>, Prop> props;
        if (mixing && from->animation_) {
            const float time = from->AnimationTime();
            for (auto& timeline : from->animation_->BoneTimelines()) {
                auto& p = props[{timeline.bone, timeline.property}];
                p.hasFrom = true;
                p.from = timeline.Sample(time);
            }
        }
        if (current->animation_) {
            const float time = current->AnimationTime();
            for (auto& timeline : current->animation_->BoneTimelines()) {
                auto& p = props[{timeline.bone, timeline.property}];
                p.hasTo = true;
                p.to = timeline.Sample(time);
            }
        }
        const auto& bones = skeleton.Bones();
        for (auto& [key, p] : props) {
            // An animation may key bones that this skeleton does not have.
            if (key.first < 0 || static_cast<std::size_t>(key.first) >= bones.size()) continue;
            Bone& bone = *bones[static_cast<std::size_t>(key.first)];
            const BoneData& setup = bone.Data();
            // The lowest track blends against the setup pose, higher tracks against what lies below them.
            const Vec2 base = lowest ? Absolute(key.second, setup, key.second == BoneProperty::Scale ? Vec2{1, 1} : Vec2{0, 0})
                                     : Read(key.second, bone);
            // A side without keys falls back to the base. On the lowest track, with setup x 10, an
            // outgoing offset of 20 and no incoming key, x goes from 30 towards 10 and is 25 at a
            // quarter of the fade.
            const Vec2 to = p.hasTo ? Absolute(key.second, setup, p.to) : base;
            if (!mixing) {
                if (p.hasTo) Write(key.second, bone, to);
                continue;
            }
            const Vec2 fromValue = p.hasFrom ? Absolute(key.second, setup, p.from) : base;
            Write(key.second, bone, Mix(key.second, fromValue, to, alpha));
        }
        // Attachments cannot be blended, so they switch to the incoming animation as soon as it
        // runs. Before a timeline's first key the slot keeps what it has.
        if (current->animation_ && current->trackTime_ >= 0) {
            const float time = current->AnimationTime();
            for (auto& timeline : current->animation_->AttachmentTimelines()) {
                if (timeline.slot < 0 || static_cast<std::size_t>(timeline.slot) >= skeleton.Slots().size()) continue;
                if (const auto* key = timeline.At(time)) skeleton.SetAttachment(timeline.slot, key->name);
            }
        }
        // Reached only by tracks that were not skipped, so an idle track 0 leaves the role of
        // lowest to the next one.
        lowest = false;
    }
}

void AnimationState::Queue(std::function<void()> notification) { pending_.push_back(std::move(notification)); }

void AnimationState::Drain() {
    // A handler that changes tracks gets here again; the outer loop rereads the list size and runs
    // the new notifications in order.
    if (draining_) return;
    draining_ = true;
    struct Reset {
        AnimationState& state;
        // Also runs when a handler throws, so later calls can drain again; notifications still
        // waiting are then dropped.
        ~Reset() {
            state.draining_ = false;
            state.pending_.clear();
        }
    } reset{*this};
    for (std::size_t i = 0; i < pending_.size(); ++i) {
        // Moved out first because a handler may append to the list and reallocate it while it
        // runs.
        auto notification = std::move(pending_[i]);
        notification();
    }
}

} // namespace engine::skeleton
