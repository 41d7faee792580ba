/*
 * Replaces the base class's own flag with the user's setting, read afresh for each pulse.
 */
#include "meta/Vibrator.h"

#include "progress/IUserSettings.h"
#include "engine/di/Container.h"

namespace meta {

void Vibrator::Inject(const engine::Container& container) {
    // Sets hapticsPlugin; without it no pulse would be given.
    VibrationController::Inject(container);
    settings = container.Resolve<app::IUserSettings>();
}

bool Vibrator::Enabled() const { return settings->VibroEnabled(); }
void Vibrator::Enabled(bool value) { settings->VibroEnabled(value); }

} // namespace meta
