#pragma once

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "rewards/TimeSpan.h"

#include <memory>

namespace engine {
class Engine;
}

namespace rewards {

// One real-time timer: an end time on the UTC wall clock and the wait for it,
// which runs in the frame loop and raises Completed when the clock reaches the end.
class Timer {
public:
    explicit Timer(engine::Engine& engine);
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;
    ~Timer();

    engine::Event<> Completed;

    DateTime EndTime() const { return endTime; }
    // Arms the timer: any running wait is cancelled and a new one starts. An end
    // already passed arms the timer completed, without raising Completed.
    void EndTime(DateTime value);
    // Cancels the wait and sets the end time to never.
    void Cancel();
    void Complete() { Completed.Raise(); }
    bool IsTicking() const { return armed; }
    bool IsCompleted() const { return endTime <= Now(); }
    void Dispose();

private:
    engine::Routine Wait();
    DateTime Now() const;

    engine::Engine* engine;
    DateTime endTime = NEVER;
    bool armed = false;
    // Last member, so a running wait goes before what it reads.
    std::unique_ptr<engine::RoutineScope> cancel;
};

} // namespace rewards
