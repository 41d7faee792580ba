#pragma once

#include "engine/core/Event.h"
#include "engine/core/Time.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {
class Engine;
}

namespace platform {

// Callbacks of the outside services, delivered from the frame loop on real
// (unscaled) time, so that adverts finish even while the game is paused. A
// callback always runs on a frame after the one that posted it, at the input
// phase, in order of due time and then of posting. Callbacks still pending
// when the queue dies are dropped. The engine must outlive the queue.
class FrameCallbackQueue {
public:
    explicit FrameCallbackQueue(engine::Engine& engine);
    FrameCallbackQueue(const FrameCallbackQueue&) = delete;
    FrameCallbackQueue& operator=(const FrameCallbackQueue&) = delete;
    ~FrameCallbackQueue();

    void Post(double delaySeconds, std::function<void()> callback);
    std::size_t PendingCount() const { return items_.size(); }
    // Real time of the current frame.
    engine::Ticks Now() const;

private:
    struct Item {
        engine::Ticks due = 0;
        std::int64_t postedFrame = 0;
        std::uint64_t order = 0;
        std::function<void()> callback;
    };
    void Run(const engine::FrameTime& time);

    engine::Engine& engine_;
    std::vector<Item> items_;
    std::uint64_t nextOrder_ = 0;
    // Tells a running batch that a callback destroyed the queue.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    engine::Subscription frame_;
};

} // namespace platform
