#pragma once

#include "engine/store/SettingsStore.h"
#include "rewards/ITimerTracker.h"
#include "rewards/TimerSaver.h"

#include <memory>

namespace engine {
class Engine;
}

namespace rewards {

class Timer;

// The real-time timers of the game. A timer comes to be on the first mention of
// its identifier; the end times of armed timers are stored after every change
// and armed again when the manager is created, so they run on while the game is closed.
class TimerManager : public ITimerTracker {
public:
    // Time is the engine's UTC wall clock; the waits run in its frame loop.
    TimerManager(std::shared_ptr<engine::ISettingsStore> store, engine::Engine& engine);
    ~TimerManager() override;

    void SetTimer(int id, TimeSpan duration) override;
    void CancelTimer(int id, bool complete) override;
    engine::Subscription RegisterCallback(int id, std::function<void()> callback, bool callIfAlreadyCompleted) override;
    void UnregisterCallback(int id, engine::Subscription& callback) override;
    TimeSpan GetRemainingTime(int id) override;
    bool IsCompleted(int id) override;
    bool IsTicking(int id) override;

private:
    Timer& Get(int id);
    void Load();

    DateTime Now() const;

    engine::Engine* engine;
    TimerSaver::Timers timers;
    TimerSaver saver;
};

} // namespace rewards
