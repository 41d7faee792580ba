#pragma once

#include "engine/core/Component.h"

#include <memory>

namespace platform {
class IHaptics;
}

namespace meta {

// Short haptic pulses, given only while vibration is enabled.
class VibrationController : public engine::Component {
public:
    void Inject(const engine::Container& container) override;

    virtual bool Enabled() const { return enabled; }
    virtual void Enabled(bool value) { enabled = value; }

    void VibrateLight();
    void VibrateMedium();

protected:
    std::shared_ptr<platform::IHaptics> hapticsPlugin;

private:
    bool enabled = true;
};

} // namespace meta
