#pragma once

namespace engine {
class Object;
}

namespace engine::timeline {

class Marker;
class TimelinePlayer;

// Receives the markers a player passes. `context` is the object bound to the
// marker's track (null when the track is unbound or the object is gone).
class INotificationReceiver {
public:
    virtual ~INotificationReceiver() = default;
    virtual void OnNotify(TimelinePlayer& origin, Marker& marker, Object* context) = 0;
};

} // namespace engine::timeline
