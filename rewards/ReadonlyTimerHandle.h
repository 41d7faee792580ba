/*
 * Binds a timer identifier to its tracker and forwards each query and callback registration there.
 * The handle keeps no timer state, so copies of it see the same timer.
 */
#pragma once

#include "rewards/ITimerTracker.h"

#include <memory>

namespace rewards {

// One timer of a tracker, seen without the right to change it.
class ReadonlyTimerHandle {
public:
    ReadonlyTimerHandle(std::shared_ptr<ITimerTracker> tracker, int id) : Tracker(std::move(tracker)), ID(id) {}

    [[nodiscard]] engine::Subscription RegisterCallback(std::function<void()> callback, bool callIfAlreadyCompleted) const {
        return Tracker->RegisterCallback(ID, std::move(callback), callIfAlreadyCompleted);
    }
    void UnregisterCallback(engine::Subscription& callback) const { Tracker->UnregisterCallback(ID, callback); }
    TimeSpan GetRemainingTime() const { return Tracker->GetRemainingTime(ID); }
    bool IsCompleted() const { return Tracker->IsCompleted(ID); }
    bool IsTicking() const { return Tracker->IsTicking(ID); }

    // Shared ownership keeps the tracker alive as long as a handle exists; TimerHandle arms and
    // cancels through it.
    std::shared_ptr<ITimerTracker> Tracker;
    int ID;
};

} // namespace rewards
