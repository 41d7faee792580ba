/*
 * Passes light and medium pulses on to the haptics service, asking the virtual Enabled() on each
 * call so that a subclass can supply the switch.
 */
#include "meta/VibrationController.h"

#include "engine/di/Container.h"
#include "platform/IHaptics.h"

namespace meta {

void VibrationController::Inject(const engine::Container& container) { hapticsPlugin = container.Resolve<platform::IHaptics>(); }

void VibrationController::VibrateLight() {
    if (Enabled() && hapticsPlugin) hapticsPlugin->LightFeedback();
}

void VibrationController::VibrateMedium() {
    if (Enabled() && hapticsPlugin) hapticsPlugin->MediumFeedback();
}

} // namespace meta
