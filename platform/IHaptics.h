#pragma once

namespace platform {

// The haptics plug-in: two short pulses.
class IHaptics {
public:
    virtual ~IHaptics() = default;
    virtual void LightFeedback() = 0;
    virtual void MediumFeedback() = 0;
};

} // namespace platform
