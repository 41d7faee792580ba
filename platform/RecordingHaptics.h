#pragma once

#include "platform/CallRecorder.h"
#include "platform/IHaptics.h"

namespace platform {

// Haptics for tests: records "LightFeedback" and "MediumFeedback".
class RecordingHaptics final : public IHaptics, public CallRecorder {
public:
    void LightFeedback() override { Record("LightFeedback"); }
    void MediumFeedback() override { Record("MediumFeedback"); }
};

} // namespace platform
