/*
 * Waits in the frame loop for the wall clock to reach an end time, then raises an event.
 */
#include "rewards/Timer.h"

#include "engine/core/Engine.h"

namespace rewards {

Timer::Timer(engine::Engine& engine_) : engine(&engine_), cancel(std::make_unique<engine::RoutineScope>(engine_.Routines())) {}

DateTime Timer::Now() const { return engine->WallClock().UtcNow(); }

Timer::~Timer() { Dispose(); }

void Timer::EndTime(DateTime value) {
    // Stopping the old wait first keeps a timer armed twice from raising Completed twice.
    cancel->StopAll();
    endTime = value;
    armed = true;
    if (endTime > Now()) cancel->Start(Wait());
}

engine::Routine Timer::Wait() {
    auto reached = [this] { return endTime <= Now(); };
    co_await engine::WaitUntil(reached);
    Complete();
}

void Timer::Cancel() {
    cancel->StopAll();
    armed = false;
    // With the end at never, IsCompleted stays false after a cancel.
    endTime = NEVER;
}

void Timer::Dispose() {
    if (cancel) cancel->StopAll();
}

} // namespace rewards
