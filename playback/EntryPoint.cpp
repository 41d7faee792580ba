/*
 * Routes a notification by its runtime type to the registered handler, either within the call or
 * from a queue. Chain fills the queue and starts a single coroutine if none is running; that
 * coroutine wakes once per frame, dispatches what is due and ends when the queue is empty.
 * Handlers may chain more notifications or destroy this object, so the coroutine checks a shared
 * flag before it touches a member again.
 */
#include "playback/EntryPoint.h"

#include "engine/core/Engine.h"
#include "engine/timeline/Marker.h"

#include <algorithm>

namespace story {

EntryPoint::~EntryPoint() {
    *alive = false;
    if (auto* owner = ownerRef.Get()) owner->StopRoutine(chainRoutine);
}

void EntryPoint::OnNotify(engine::timeline::TimelinePlayer&, engine::timeline::Marker& marker, engine::Object*) { Dispatch(marker); }

void EntryPoint::Dispatch(engine::timeline::INotification& notification) {
    auto it = scenarios.find(std::type_index(typeid(notification)));
    if (it == scenarios.end()) return;
    auto handler = it->second; // the scenario may register others or replace this entry point
    handler(notification, *this);
}

void EntryPoint::ChainImmediate(std::shared_ptr<engine::timeline::INotification> notification) {
    if (notification) Dispatch(*notification);
}

void EntryPoint::Chain(std::shared_ptr<engine::timeline::INotification> notification, float time) {
    // The reference is tested because routineOwner is a plain pointer and cannot tell that its
    // component is gone.
    if (!notification || !ownerRef) return;
    const auto& now = routineOwner->GetEngine().Time();
    // A time of 0 is due at once but still waits for the coroutine's next frame.
    pending.push_back({now.gameTime + engine::SecondsToTicks(time), nextOrder++, std::move(notification)});
    if (!chainRoutine.IsRunning()) chainRoutine = routineOwner->StartRoutine(RunChains());
}

engine::Routine EntryPoint::RunChains() {
    // This share of the flag outlives the entry point, so it can still be read after the
    // destructor has set it to false.
    auto living = alive;
    while (*living && !pending.empty()) {
        co_await engine::NextFrame();
        if (!*living) co_return;
        const engine::Ticks now = routineOwner->GetEngine().Time().gameTime;
        // Everything due by now, earliest deadline first; ties keep the order they were chained in.
        std::vector<Pending> due;
        // Entries still waiting move to the front and the due ones leave the queue before any
        // handler runs, since a handler may call Chain and change pending.
        auto split = std::stable_partition(pending.begin(), pending.end(), [now](const Pending& p) { return p.due > now; });
        due.assign(std::make_move_iterator(split), std::make_move_iterator(pending.end()));
        pending.erase(split, pending.end());
        std::sort(due.begin(), due.end(), [](const Pending& a, const Pending& b) { return a.due != b.due ? a.due < b.due : a.order < b.order; });
        for (auto& p : due) {
            // An earlier handler in this batch may have destroyed the entry point; the rest of the
            // batch is then dropped.
            if (!*living) co_return;
            Dispatch(*p.notification);
        }
    }
}

} // namespace story
