#pragma once

#include "engine/core/Event.h"

#include <string>

namespace engine {

// Whether the settings store keeps what the game writes. The store reports
// here when it cannot (no usable folder, a failed write); the game tells the
// player once, and play goes on either way.
class StoreHealth {
public:
    enum class Problem { None, NotKept, WriteFailed };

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

private:
    Problem current_ = Problem::None;
    bool notKeptNoticed_ = false;
    bool writeFailedNoticed_ = false;
    std::string pendingNotice_;
    Event<Problem> reported_;
};

} // namespace engine
