/*
 * Stores each switch as 1 or 0 and reads it back on each call; a missing key reads as on.
 */
#include "progress/UserSettings.h"

namespace app {

UserSettings::UserSettings(std::shared_ptr<engine::ISettingsStore> s) : store(std::move(s)) {}

bool UserSettings::VibroEnabled() const { return store->GetInt(VIBRO_KEY, 1) != 0; }
void UserSettings::VibroEnabled(bool enabled) { store->SetInt(VIBRO_KEY, enabled ? 1 : 0); }
bool UserSettings::MusicEnabled() const { return store->GetInt(MUSIC_KEY, 1) != 0; }

void UserSettings::MusicEnabled(bool enabled) {
    // Written before the event, so listeners calling MusicEnabled() get the new value.
    store->SetInt(MUSIC_KEY, enabled ? 1 : 0);
    musicChanged.Raise();
}

} // namespace app
