#pragma once

#include <cmath>
#include <cstdint>

namespace engine {

// Time inside the clocks is kept in whole microseconds so that long runs do not
// drift; seconds as floating point appear only at the edges.
using Ticks = std::int64_t;
inline constexpr Ticks TICKS_PER_SECOND = 1'000'000;

inline Ticks SecondsToTicks(double seconds) { return static_cast<Ticks>(std::llround(seconds * TICKS_PER_SECOND)); }
inline constexpr double TicksToSeconds(Ticks ticks) { return static_cast<double>(ticks) / TICKS_PER_SECOND; }

// The clocks of one frame, as seen by everything that runs in it.
struct FrameTime {
    std::int64_t frame = 0;   // frames stepped so far, this one included
    Ticks gameTime = 0;       // scaled time since start
    Ticks realTime = 0;       // unscaled time since start
    Ticks gameDelta = 0;      // scaled duration of this frame
    Ticks realDelta = 0;      // unscaled duration of this frame
    float timeScale = 1.0f;   // global time scale in effect for this frame

    float DeltaTime() const { return static_cast<float>(TicksToSeconds(gameDelta)); }
    float UnscaledDeltaTime() const { return static_cast<float>(TicksToSeconds(realDelta)); }
    double GameSeconds() const { return TicksToSeconds(gameTime); }
    double RealSeconds() const { return TicksToSeconds(realTime); }
};

} // namespace engine
