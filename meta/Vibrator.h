#pragma once

#include "meta/VibrationController.h"

namespace app {
class IUserSettings;
}

namespace meta {

// The game's vibration: its switch is the player's vibration setting.
class Vibrator : public VibrationController {
public:
    void Inject(const engine::Container& container) override;
    bool Enabled() const override;
    void Enabled(bool value) override;

private:
    std::shared_ptr<app::IUserSettings> settings;
};

} // namespace meta
