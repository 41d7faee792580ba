#pragma once

#include "engine/core/Event.h"

#include <string>

namespace engine {

// Whether the settings store keeps what the game writes. The store reports
// here when it cannot (no usable folder, a failed write), or when it had to
// start afresh from a damaged file; the game tells the player once, and play
// goes on either way.
class StoreHealth {
public:
    // Damaged: the stored file was damaged and only what could be read of it
    // was kept. It is told to the player but is no lasting state: the store
    // keeps what is written from then on, so Current() does not change.
    enum class Problem { None, NotKept, WriteFailed, Damaged };

    // The first report of a kind raises Reported; later ones only count.
    void Report(Problem problem);
    Problem Current() const { return current_; }
    bool Healthy() const { return current_ == Problem::None; }
    // Clears a write failure once writes succeed again; a store that is not kept stays so.
    void Recovered();

    // The player's notice for a problem: shown once, then empty.
    std::string TakeNotice();
    Event<Problem>& Reported() { return reported_; }

    static constexpr const char* NOT_KEPT_TEXT = "无法保存进度：本次游戏的进度不会被保留";
    static constexpr const char* WRITE_FAILED_TEXT = "进度暂时无法保存，游戏会继续尝试";
    static constexpr const char* DAMAGED_TEXT = "存档已损坏，能读出的进度都已保留";

private:
    Problem current_ = Problem::None;
    bool notKeptNoticed_ = false;
    bool writeFailedNoticed_ = false;
    bool damagedNoticed_ = false;
    std::string pendingNotice_;
    Event<Problem> reported_;
};

} // namespace engine
