#pragma once

#include "platform/HapticsConfig.h"
#include "platform/IHaptics.h"

#include "engine/core/Event.h"

namespace platform {

// Haptics for offline runs: a desktop has no vibrator, so each pulse is raised
// as an event with its length, for a front-end to render (a controller rumble,
// a screen shake) and for tools to count.
class LocalHaptics final : public IHaptics {
public:
    explicit LocalHaptics(HapticsConfig config = {}) : config_(config) {}

    void LightFeedback() override { Pulsed.Raise(config_.lightMilliseconds); }
    void MediumFeedback() override { Pulsed.Raise(config_.mediumMilliseconds); }

    const HapticsConfig& Config() const { return config_; }
    // The pulse length in milliseconds.
    engine::Event<int> Pulsed;

private:
    HapticsConfig config_;
};

} // namespace platform
