#pragma once

#include "engine/core/Event.h"

namespace app {

// The player's music and vibration switches.
class IUserSettings {
public:
    virtual ~IUserSettings() = default;
    virtual bool VibroEnabled() const = 0;
    virtual void VibroEnabled(bool enabled) = 0;
    virtual bool MusicEnabled() const = 0;
    // Raises MusicChanged afterwards, also when the value did not change.
    virtual void MusicEnabled(bool enabled) = 0;
    virtual engine::Event<>& MusicChanged() = 0;
};

} // namespace app
