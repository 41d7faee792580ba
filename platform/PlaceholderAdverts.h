#pragma once

#include "platform/FrameCallbackQueue.h"

#include "engine/core/Lifetime.h"
#include "engine/core/Time.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace platform {

// The adverts the offline services show in place of real ones. Each stays up
// for its seconds of real time (a paused game does not hold it up); a
// front-end draws the one on top and offers to close it. A rewarded video
// counts as watched only when it has run to its end: closed sooner, it pays
// nothing. An interstitial may be skipped at any moment. Ends are delivered
// on a later frame, like every answer of the services. The engine must
// outlive the adverts.
class PlaceholderAdverts {
public:
    enum class Kind { Rewarded, Interstitial };

    struct Advert {
        std::uint64_t id = 0;
        std::string placement;
        Kind kind = Kind::Interstitial;
        engine::Ticks start = 0; // real time it came up
        engine::Ticks end = 0;   // real time it ends by itself
        bool closing = false;    // closed by the player; it goes at the next frame
    };

    explicit PlaceholderAdverts(engine::Engine& engine);
    PlaceholderAdverts(const PlaceholderAdverts&) = delete;
    PlaceholderAdverts& operator=(const PlaceholderAdverts&) = delete;

    // Puts an advert up for `seconds` of real time. `onEnd` (may be empty) runs
    // once, on a later frame, when it is over: with true when it ran to its end,
    // false when the player closed it sooner.
    void Show(const std::string& placement, Kind kind, double seconds, std::function<void(bool watched)> onEnd);

    // The advert on top (the latest one still up), or null when none is.
    const Advert* Top() const;
    std::size_t Count() const { return adverts_.size(); }
    // Seconds of real time the advert on top still runs (0 when none is up).
    double SecondsLeft() const;
    // The player closes the advert on top before its end: an interstitial is
    // skipped, a rewarded video given up. Nothing happens when none is up.
    void CloseTop();

private:
    struct Entry {
        Advert advert;
        std::function<void(bool)> onEnd;
    };
    void Finish(std::uint64_t id, bool watched);

    engine::Engine& engine_;
    FrameCallbackQueue queue_;
    std::vector<Entry> adverts_;
    std::uint64_t nextId_ = 1;
    engine::Lifetime lifetime_;
};

} // namespace platform
