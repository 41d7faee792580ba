/*
 * Keeps a list of items with start times and plays them by moving each one to its own local time.
 * The building calls go through Place or InsertCallback, which stretch the duration as needed.
 * During play, GoTo of the base class leads to ApplyAt or Apply, and both end in Render. Render
 * compares the new time with the previous one to choose between playing forwards and backwards.
 */
#include "engine/tween/SequenceCore.h"

#include "engine/core/Errors.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace engine::tween {

double SequenceCore::Length(const TweenCore& tween) {
    // A delay of 0.5 with three loops of 1 second gives 3.5. Place reads this once, so later
    // changes to the tween's timing do not move the sequence's end.
    return tween.delay + tween.duration * (tween.Infinite() || tween.loops < 1 ? 1 : tween.loops);
}

void SequenceCore::Place(double time, std::shared_ptr<TweenCore> tween) {
    if (!tween) throw InvalidOperationError("An empty tween cannot be placed in a sequence");
    if (Started()) throw InvalidOperationError("A sequence cannot change once it has started");
    if (tween->InSequence() || tween->Started() || tween->IsKilled()) {
        throw InvalidOperationError("Only a fresh tween can be placed in a sequence");
    }
    if (tween.get() == this) throw InvalidOperationError("A sequence cannot hold itself");
    if (tween->Infinite()) Log::Host().warn("An endless tween in a sequence plays one loop");
    // From here InSequence is true, which makes TweenRunner skip the tween and drop it from its
    // list.
    tween->parent_ = this;
    lastStart_ = time;
    // The length must be read before the pointer is moved into the item.
    duration = std::max(duration, time + Length(*tween));
    items_.push_back({std::move(tween), {}, time, false});
}

void SequenceCore::Append(std::shared_ptr<TweenCore> tween) { Place(duration, std::move(tween)); }
// After a 2 second tween and then a second one appended, lastStart_ is 2, so a joined tween starts
// at 2 as well.
void SequenceCore::Join(std::shared_ptr<TweenCore> tween) { Place(lastStart_, std::move(tween)); }
void SequenceCore::Insert(double time, std::shared_ptr<TweenCore> tween) { Place(std::max(0.0, time), std::move(tween)); }
// No item is stored; the longer duration alone pushes the next Append later.
void SequenceCore::AppendInterval(double seconds) { duration += std::max(0.0, seconds); }

void SequenceCore::PrependInterval(double seconds) {
    seconds = std::max(0.0, seconds);
    for (auto& item : items_) item.start += seconds;
    lastStart_ += seconds;
    duration += seconds;
}

void SequenceCore::AppendCallback(std::function<void()> callback) { InsertCallback(duration, std::move(callback)); }

void SequenceCore::InsertCallback(double time, std::function<void()> callback) {
    if (Started()) throw InvalidOperationError("A sequence cannot change once it has started");
    // lastStart_ stays as it is, so a Join after a callback still lines up with the last placed
    // tween.
    items_.push_back({nullptr, std::move(callback), std::max(0.0, time), false});
    duration = std::max(duration, time);
}

bool SequenceCore::LinkDead() const {
    if (TweenCore::LinkDead()) return true;
    for (auto& item : items_) {
        // One dead link among the items ends the whole sequence, even if that item has not been
        // reached yet.
        if (item.tween && item.tween->LinkDead()) return true;
    }
    return false;
}

void SequenceCore::Rewind() {
    // Goes from last to first, so when several tweens drive the same value, the earliest one
    // writes its start value last.
    for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
        if (it->tween) it->tween->Rewind();
        it->done = false;
    }
    localTime_ = 0;
    // Reset before the base call, which renders loop 0 if the sequence has started; an old loop
    // number would look like a loop change there.
    loop_ = 0;
    TweenCore::Rewind();
}

void SequenceCore::Apply(float eased, int loop) { Render(static_cast<double>(eased) * duration, loop); }

void SequenceCore::ApplyAt(double position, double loopTime, int loop) {
    // The linear case skips the trip through a float progress, which would round the time.
    if (!customEase && ease == Ease::Linear) Render(loopTime, loop);
    else Apply(EaseOf(static_cast<float>(position)), loop);
}

void SequenceCore::Render(double time, int loop) {
    if (loop != loop_ && loopType == LoopType::Restart) {
        // A new loop plays the timeline again from its start.
        for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
            if (it->tween) it->tween->Rewind();
            it->done = false;
        }
        localTime_ = 0;
    }
    loop_ = loop;
    const bool forward = time >= localTime_;
    localTime_ = time;
    // Items may run code that kills this sequence; stop then.
    if (forward) {
        for (std::size_t i = 0; i < items_.size() && !IsKilled(); ++i) {
            Item& item = items_[i];
            if (item.done || time < item.start) continue;
            if (!item.tween) {
                // Marked before the call, so a render begun inside the callback does not run it
                // again.
                item.done = true;
                if (item.callback) item.callback();
                continue;
            }
            // The item gets time since its own start: at 2.5 in the sequence, an item placed at 2
            // goes to 0.5, its delay included.
            if (item.tween->GoTo(time - item.start)) item.done = true;
        }
    } else {
        for (auto it = items_.rbegin(); it != items_.rend() && !IsKilled(); ++it) {
            if (!it->tween) {
                // Callbacks do not run backwards; passing below their start only arms them for the
                // next forward pass, as in a yoyo.
                if (time < it->start) it->done = false;
                continue;
            }
            if (time < it->start) {
                it->tween->Rewind();
                it->done = false;
            } else {
                // Taken afresh, because a finished tween may now be back in its middle.
                it->done = it->tween->GoTo(time - it->start);
            }
        }
    }
}

} // namespace engine::tween
