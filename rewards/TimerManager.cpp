/*
 * Holds the timers by identifier, turns durations into end times and has the armed ones stored
 * after each change. Lookups go through Get, so merely asking about an unknown identifier creates
 * an unarmed timer, which the saver leaves out.
 */
#include "rewards/TimerManager.h"

#include "engine/core/Engine.h"
#include "rewards/Timer.h"

namespace rewards {

TimerManager::TimerManager(std::shared_ptr<engine::ISettingsStore> store, engine::Engine& engine_)
    : engine(&engine_), saver(std::move(store), timers) {
    Load();
}

DateTime TimerManager::Now() const { return engine->WallClock().UtcNow(); }

TimerManager::~TimerManager() = default;

Timer& TimerManager::Get(int id) {
    for (auto& [key, timer] : timers) {
        if (key == id) return *timer;
    }
    timers.emplace_back(id, std::make_unique<Timer>(*engine));
    // The timers sit behind pointers, so this reference stays valid when the list grows.
    return *timers.back().second;
}

void TimerManager::Load() {
    // A timer whose end passed while the game was closed comes back completed, without raising
    // Completed.
    for (const auto& record : saver.Load()) Get(record.m_id).EndTime(TimerSaver::Decode(record.m_endTime));
}

void TimerManager::SetTimer(int id, TimeSpan duration) {
    const DateTime now = Now();
    // An end past what the clock holds is never.
    const DateTime end = duration >= NEVER - now ? NEVER : now + duration;
    Get(id).EndTime(end);
    saver.Save();
}

void TimerManager::CancelTimer(int id, bool complete) {
    Timer& timer = Get(id);
    // Read before Cancel, which sets the end to never and would make a completed timer look
    // unfinished.
    const bool wasCompleted = timer.IsCompleted();
    timer.Cancel();
    saver.Save();
    if (!wasCompleted && complete) timer.Complete();
}

engine::Subscription TimerManager::RegisterCallback(int id, std::function<void()> callback, bool callIfAlreadyCompleted) {
    Timer& timer = Get(id);
    auto subscription = timer.Completed.Subscribe(callback);
    // A timer armed with its end already past raises nothing, so a late client learns of it
    // through this direct call.
    if (callIfAlreadyCompleted && timer.IsCompleted()) callback();
    return subscription;
}

void TimerManager::UnregisterCallback(int id, engine::Subscription& callback) {
    Get(id);
    callback.Reset();
}

TimeSpan TimerManager::GetRemainingTime(int id) { return Get(id).EndTime() - Now(); }

bool TimerManager::IsCompleted(int id) { return Get(id).IsCompleted(); }

bool TimerManager::IsTicking(int id) { return Get(id).IsTicking(); }

} // namespace rewards
