#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <memory>

namespace engine {
class Node;
}
namespace engine::ui {
class Label;
class RectTransform;
}
namespace platform {
class IRegionalSdk;
}

namespace monetisation {
class RegionalEdition;
}

namespace regional {

// What the player is told when a page of the publisher's (more games, the user
// agreement, the privacy policy) cannot be opened here.
inline constexpr const char* PAGE_NOT_OPENED_TEXT = "这个页面现在打不开";
inline constexpr float PAGE_NOT_OPENED_SECONDS = 1.0f;
// Tells the player by a toast when `opened` is false.
void TellIfNotOpened(monetisation::RegionalEdition& regional, bool opened);

// The regional settings pop-up: the publisher's links by channel, the feedback
// address, the no-advert switch and, in test builds, the service panel button.
// One per game: the first wakes as its RegionalEdition's `settingsPanel.Instance()`,
// a later one destroys itself.
class SettingsPanel : public engine::Component {
public:
    static constexpr const char* MAIL_PREFIX = "反馈邮箱：";

    // Scene data.
    engine::Ref<engine::Node> QQ;
    engine::Ref<engine::ui::Label> Mail;
    engine::Ref<engine::Node> MoreGame;
    engine::Ref<engine::Node> bg;
    engine::Ref<engine::ui::RectTransform> panel;
    bool isShow = false;
    // Toggle graphics: the scene's toggles drive them.
    engine::Ref<engine::Node> hapticOn, img_haptic, soundOn, img_sound, musicOn, img_music;
    engine::Ref<engine::Node> GM;

    void Inject(const engine::Container& container) override;

    void Show();
    void Hide();
    void OpenMoreGame();
    void OnUserrXyClick();
    void OnYinsiClick();
    void RemoveAdsClick();
    void HapticClick(bool) {}
    void SoundClick(bool) {}
    void MusicClick(bool) {}
    void AddMoneyClick() {}

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Node* Root() const;

    std::shared_ptr<platform::IRegionalSdk> sdk;
    std::shared_ptr<monetisation::RegionalEdition> regional;
};

} // namespace regional
