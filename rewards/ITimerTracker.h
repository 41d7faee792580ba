#pragma once

#include "engine/core/Event.h"
#include "rewards/TimeSpan.h"

#include <functional>

namespace rewards {

// Real-time timers by integer identifier, on the UTC wall clock, kept across restarts.
class ITimerTracker {
public:
    virtual ~ITimerTracker() = default;

    virtual void SetTimer(int id, TimeSpan duration) = 0;
    // Disarms; with `complete`, a timer that had not completed raises its completion.
    virtual void CancelTimer(int id, bool complete) = 0;
    // The callback stays subscribed until the returned subscription goes.
    [[nodiscard]] virtual engine::Subscription RegisterCallback(int id, std::function<void()> callback, bool callIfAlreadyCompleted) = 0;
    virtual void UnregisterCallback(int id, engine::Subscription& callback) = 0;
    // Negative once completed; enormous for a timer never armed or cancelled.
    virtual TimeSpan GetRemainingTime(int id) = 0;
    virtual bool IsCompleted(int id) = 0;
    // Armed: set and not cancelled since, whether or not its end has passed.
    virtual bool IsTicking(int id) = 0;
};

} // namespace rewards
