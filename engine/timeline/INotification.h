#pragma once

namespace engine::timeline {

// Anything delivered to a notification receiver. Markers are notifications;
// the game may make its own run-time notifications derive from this too, so
// that one dispatcher handles both by their exact type.
class INotification {
public:
    virtual ~INotification() = default;
};

} // namespace engine::timeline
