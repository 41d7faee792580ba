#pragma once

#include "engine/core/Event.h"

#include <functional>
#include <memory>

namespace screens {

// The arguments of one visit to a screen. The caller keeps it to learn when the
// user is done; the screen resolves it once its own work is finished.
// Subclasses carry the data of particular screens.
class Request {
public:
    Request() = default;
    Request(const Request&) = delete;
    Request& operator=(const Request&) = delete;
    virtual ~Request() = default;

    // Marks the request resolved and raises AfterResolved.
    void Resolve();
    bool IsResolved() const { return isResolved; }

    // Raised on each Resolve.
    engine::Event<> AfterResolved;

    // Runs the handler at once when the request is already resolved; in every
    // case subscribes it to AfterResolved.
    [[nodiscard]] engine::Subscription OnResolved(std::function<void()> handler);

private:
    bool isResolved = false;
};

using RequestPtr = std::shared_ptr<Request>;

} // namespace screens
