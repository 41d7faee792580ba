/*
 * Holds delayed callbacks and runs those that are due when the engine's input phase fires. Post
 * stamps each with a due time, the current frame and a rising order number, and Run uses these to
 * choose what goes next.
 */
#include "platform/FrameCallbackQueue.h"

#include "engine/core/Engine.h"

#include <algorithm>
#include <cmath>

namespace platform {

FrameCallbackQueue::FrameCallbackQueue(engine::Engine& engine) : engine_(engine) {
    frame_ = engine.Phase(engine::FramePhase::Input).Subscribe([this](const engine::FrameTime& time) { Run(time); });
}

FrameCallbackQueue::~FrameCallbackQueue() { *alive_ = false; }

engine::Ticks FrameCallbackQueue::Now() const { return engine_.Time().realTime; }

void FrameCallbackQueue::Post(double delaySeconds, std::function<void()> callback) {
    if (!callback) return;
    // Negative and non-finite delays become 0, which still waits for a later frame.
    const double delay = std::isfinite(delaySeconds) ? std::max(0.0, delaySeconds) : 0.0;
    const auto& time = engine_.Time();
    items_.push_back({time.realTime + engine::SecondsToTicks(delay), time.frame, nextOrder_++, std::move(callback)});
}

void FrameCallbackQueue::Run(const engine::FrameTime& time) {
    const std::weak_ptr<bool> alive = alive_;
    for (;;) {
        auto next = items_.end();
        // The search restarts after each callback, since a callback may post and so invalidate
        // iterators. Items posted meanwhile carry the current frame and are passed over, so the
        // loop ends.
        for (auto it = items_.begin(); it != items_.end(); ++it) {
            if (it->postedFrame >= time.frame || it->due > time.realTime) continue;
            if (next == items_.end() || it->due < next->due || (it->due == next->due && it->order < next->order)) next = it;
        }
        if (next == items_.end()) return;
        // The callback is moved out and its item erased before the call, so that it may change the
        // queue or destroy it.
        auto callback = std::move(next->callback);
        items_.erase(next);
        callback();
        // After destruction no member may be touched; the local weak pointer is what makes this
        // test possible.
        if (alive.expired() || !*alive.lock()) return;
    }
}

} // namespace platform
