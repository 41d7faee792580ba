/*
 * Keeps the adverts in a list with the newest last and ends each one through a queued callback
 * that knows it by id. Show queues the natural end and CloseTop an early one; both lead to Finish,
 * where the first to arrive removes the entry and reports the outcome, and a later one finds
 * nothing.
 */
#include "platform/PlaceholderAdverts.h"

#include "engine/core/Engine.h"

#include <algorithm>
#include <cmath>

namespace platform {

PlaceholderAdverts::PlaceholderAdverts(engine::Engine& engine) : engine_(engine), queue_(engine) {}

void PlaceholderAdverts::Show(const std::string& placement, Kind kind, double seconds, std::function<void(bool watched)> onEnd) {
    // NaN and infinite lengths count as 0, and so do negative ones: -3 gives a length of 0.
    const double length = std::isfinite(seconds) ? std::max(0.0, seconds) : 0.0;
    const engine::Ticks now = engine_.Time().realTime;
    const std::uint64_t id = nextId_++;
    adverts_.push_back({Advert{id, placement, kind, now, now + engine::SecondsToTicks(length), false}, std::move(onEnd)});
    queue_.Post(length, engine::BindTo(lifetime_, [this, id] { Finish(id, true); }));
}

const PlaceholderAdverts::Advert* PlaceholderAdverts::Top() const { return adverts_.empty() ? nullptr : &adverts_.back().advert; }

double PlaceholderAdverts::SecondsLeft() const {
    const auto* top = Top();
    if (!top) return 0;
    return std::max(0.0, engine::TicksToSeconds(top->end - engine_.Time().realTime));
}

void PlaceholderAdverts::CloseTop() {
    if (adverts_.empty() || adverts_.back().advert.closing) return;
    auto& top = adverts_.back().advert;
    top.closing = true;
    queue_.Post(0, engine::BindTo(lifetime_, [this, id = top.id] { Finish(id, false); }));
}

void PlaceholderAdverts::Finish(std::uint64_t id, bool watched) {
    auto it = std::find_if(adverts_.begin(), adverts_.end(), [id](const Entry& e) { return e.advert.id == id; });
    // Closed and run out in the same frame: the first answer stands.
    if (it == adverts_.end()) return;
    // The entry leaves the list before its callback runs, since a callback that calls Show may
    // reallocate the vector and leave the iterator dangling.
    auto onEnd = std::move(it->onEnd);
    adverts_.erase(it);
    if (onEnd) onEnd(watched);
}

} // namespace platform
