#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <memory>
#include <string>

namespace app {
class IUserSettings;
}
namespace engine {
class Node;
}
namespace engine::ui {
class Label;
class Toggle;
} // namespace engine::ui
namespace platform {
class IAdvertisingPackage;
class IRegionalSdk;
} // namespace platform

namespace monetisation {
class RegionalEdition;
}

namespace screens {

class IRegionalAdPlacement;

// The settings screen: the music and vibration switches, the publisher's links
// per distribution channel, the service button of test builds and the way to
// the regional edition's own panel. The scene
// binds BeforeShow and AfterHide to the screen's PreShow and PostHide, the
// setters to the toggles and the rest to buttons.
class SettingsUIController : public engine::Component {
public:
    static inline const std::string OPPO_CHANNEL = "oppo";
    static inline const std::string VIVO_CHANNEL = "vivo";
    static inline const std::string EMAIL_KEY = "Email";
    static constexpr float AD_RATE = 0.7f;

    engine::Ref<engine::ui::Toggle> m_vibroToggle;
    engine::Ref<engine::ui::Toggle> m_musicToggle;
    // Shown on the channels that have them.
    engine::Ref<engine::Node> QQ;
    engine::Ref<engine::Node> Mail;
    engine::Ref<engine::Node> moreGame;
    engine::Ref<engine::ui::Label> txt_Mail;
    // Shown in test mode only.
    engine::Ref<engine::Node> GMAds;

    void Inject(const engine::Container& container) override;

    void BeforeShow();
    void AfterHide();
    void SetVibro(bool state);
    void SetMusic(bool state);
    void RevokeGDPR();
    void OpenMoreGame();
    // The privacy policy.
    void Yinsi();
    // The user agreement.
    void UserXy();
    void RemoveAds();
    // The regional panel with the publisher's links, the version and the service
    // panel of test builds, over this screen; nothing in an edition without one.
    void OpenAbout();

private:
    // The one the container binds, else the regional coordinator of the run;
    // none in an edition without regional adverts.
    IRegionalAdPlacement* AdPlacement() const;

    std::shared_ptr<app::IUserSettings> settings;
    std::shared_ptr<platform::IRegionalSdk> sdk;
    std::shared_ptr<platform::IAdvertisingPackage> package;
    std::shared_ptr<IRegionalAdPlacement> adPlacement;
    std::shared_ptr<monetisation::RegionalEdition> regional;
};

} // namespace screens
