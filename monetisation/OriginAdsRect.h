#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "monetisation/IQuitPanel.h"
#include "screens/IRegionalAdPlacement.h"

#include <array>
#include <memory>
#include <string>

namespace app {
class ILevelState;
}
namespace engine {
class Node;
}
namespace engine::ui {
class RectTransform;
}
namespace platform {
class IRegionalSdk;
class PlaceholderAdverts;
struct ScreenRect;
}

namespace monetisation {
class RegionalEdition;
}

namespace monetisation {

// The regional edition's advert coordinator: one per game for the whole run,
// its RegionalEdition's `originAdsRect.Instance()`. It places the native adverts inside screens, opens plaque
// adverts where the publisher allows them for the level, reports level progress
// and turns the back key into the publisher's exit dialog or the quit panel.
class OriginAdsRect : public engine::Component, public screens::IRegionalAdPlacement {
public:
    static constexpr const char* LOAD_MSG = "load_msg";
    static constexpr const char* MINI_VIDEO = "mini_video";
    static constexpr const char* BANNER = "banner";
    static constexpr const char* ICON_SWITCH = "vlogo";
    static constexpr int ICON_SWITCH_READS = 6;
    static constexpr double ICON_SWITCH_SECONDS = 1.5;
    static constexpr double BANNER_DELAY_SECONDS = 2.0;

    // Scene data.
    engine::Ref<engine::ui::RectTransform> rectTrans;
    engine::Ref<engine::ui::RectTransform> realTrans;
    engine::Ref<IQuitPanel> quitScreen;
    engine::Ref<engine::ui::RectTransform> pushItem;
    engine::Vec3 realTransOriginPos{};
    engine::Ref<engine::Node> GM_Button;
    // Project identifiers of the publisher's test builds; a match turns the test mode on.
    std::array<std::string, 2> m_testProjectIds{"regional-test-1", "regional-test-2"};

    static constexpr float screenRate34 = 4.0f / 3.0f;
    static constexpr float screenRate169 = 16.0f / 9.0f;
    // Advert icons on reward buttons are shown; true from the start until the remote switch says otherwise.
    bool IsAudioShowAds = true;
    // The mini-video advert of the start screen is up.
    bool isPushItemOpen = false;
    // The open-message advert is up.
    bool isLoadMsgOpened() const { return loadMsgOpened; }

    std::string adsName;
    bool isGetCustomerSwitch = false;

    void Inject(const engine::Container& container) override;

    void ShowAds_Portrait(const std::string& adsName, float rate) override;
    void ShowAds4_3(const std::string& adName);
    void HideAds(const std::string& adName) override;
    void PushVisible(bool visible) override;
    void TjAdReadyPos(const std::string& place);
    void OpenPlaqueAds(const std::string& adsName);
    // Fetches the remote game parameters into the game's AdsName.
    void GetGameParamInfo();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Routine OpenBannerLater();
    engine::Routine PollIconSwitch();
    // Every advert icon of the game follows the switch.
    void RefreshAdIcons();
    void OnLevelStarted();
    void OnLevelEnded();
    void OnChoiceStarted();
    void OnChoiceFinished();
    int LevelNumber() const;
    static platform::ScreenRect ToScreenRect(const engine::ui::RectTransform* rect);

    bool loadMsgOpened = false;

    std::shared_ptr<RegionalEdition> regional;
    std::shared_ptr<app::ILevelState> levelState;
    std::shared_ptr<platform::IRegionalSdk> sdk;
    // While one of them is up, the back key belongs to the advert.
    std::shared_ptr<platform::PlaceholderAdverts> placeholders;
    engine::SubscriptionBag subscriptions;
};

} // namespace monetisation
