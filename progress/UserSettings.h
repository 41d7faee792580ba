/*
 * Offers the two switches on top of a shared settings store, with no cached copy of their values.
 * Music changes are announced through an event, while vibration changes are not, so code using
 * vibration has to ask when it needs the value.
 */
#pragma once

#include "progress/IUserSettings.h"
#include "engine/store/SettingsStore.h"

#include <memory>

namespace app {

class UserSettings final : public IUserSettings {
public:
    static constexpr const char* VIBRO_KEY = "VibroState";
    static constexpr const char* MUSIC_KEY = "MusicState";

    explicit UserSettings(std::shared_ptr<engine::ISettingsStore> store);

    bool VibroEnabled() const override;
    void VibroEnabled(bool enabled) override;
    bool MusicEnabled() const override;
    void MusicEnabled(bool enabled) override;
    engine::Event<>& MusicChanged() override { return musicChanged; }

private:
    std::shared_ptr<engine::ISettingsStore> store;
    engine::Event<> musicChanged;
};

} // namespace app
