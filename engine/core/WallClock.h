/*
 * Supplies the current UTC time through one interface, either from the system clock or from a
 * value that moves only when told to.
 */
#pragma once

#include <chrono>
#include <cstdint>

namespace engine {

// Coordinated universal time, injectable so tests decide what "now" is.
class IWallClock {
public:
    virtual ~IWallClock() = default;
    virtual std::chrono::system_clock::time_point UtcNow() const = 0;
};

class SystemWallClock final : public IWallClock {
public:
    std::chrono::system_clock::time_point UtcNow() const override { return std::chrono::system_clock::now(); }
};

class ManualWallClock final : public IWallClock {
public:
    explicit ManualWallClock(std::chrono::system_clock::time_point start = std::chrono::system_clock::time_point{})
        : now_(start) {}
    std::chrono::system_clock::time_point UtcNow() const override { return now_; }
    void Set(std::chrono::system_clock::time_point t) { now_ = t; }
    template <class Rep, class Period>
    void Advance(std::chrono::duration<Rep, Period> d) {
        // The cast cuts off what is finer than the system clock's own tick, so a smaller step adds
        // nothing; a negative duration moves the time back.
        now_ += std::chrono::duration_cast<std::chrono::system_clock::duration>(d);
    }

private:
    std::chrono::system_clock::time_point now_;
};

} // namespace engine
