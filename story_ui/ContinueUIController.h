#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Sprite.h"
#include "screens/Request.h"

#include <array>
#include <functional>
#include <memory>
#include <random>
#include <set>
#include <string>

namespace screens {
class ScreenManager;
}

namespace engine {
class Node;
}
namespace engine::ui {
class Button;
class Image;
class Label;
class RectTransform;
} // namespace engine::ui
namespace monetisation {
class ButtonAdsReady;
class IAdsSupplier;
} // namespace monetisation
namespace platform {
class IAdvertisingPackage;
class IRegionalSdk;
} // namespace platform
namespace screens {
class IDimScreen;
class ScreenReference;
} // namespace screens
namespace story {
class ILevelLoader;
class WinDance;
} // namespace story

namespace engine {
class ISettingsStore;
}
namespace engine::skeleton {
class SkeletonGraphic;
}

namespace monetisation {
class RegionalEdition;
}

namespace story_ui {

// The win screen: the hero and the stars of the level, a next button that pays
// 100 coins and a video button that pays 300. Either closes the curtain, loads
// the next level and leaves towards the start screen (or the album), then
// opens the curtain once both are done.
class ContinueUIController : public engine::Component {
public:
    // The connections to the screen's events and buttons, made by the scene; they end with the controller.
    engine::SubscriptionBag& Bindings() { return bindings; }

    static inline const std::string OPPO_CHANNEL = "oppo";
    static inline const std::string PLAQUE = "level_win";
    static inline const std::string DOUBLE_PLACEMENT = "level_win_mfzs";
    static constexpr const char* STARS_FORMAT = "Stars: {0} of 3";
    static constexpr int NEXT_COINS = 100;
    static constexpr int DOUBLE_COINS = 300;
    static constexpr float AD_RATE = 0.7f;
    static constexpr double NEXT_DELAY = 2.0;

    engine::Ref<engine::ui::RectTransform> m_zub;
    std::shared_ptr<const story::WinDance> m_defaultDance;
    // The dancing character, over the hero picture (shown instead of it while a dance plays).
    engine::Ref<engine::skeleton::SkeletonGraphic> m_graphic;
    engine::Ref<engine::ui::Image> m_heroPicture;
    engine::Ref<engine::Node> m_header;
    engine::Ref<engine::ui::Label> m_headerText;
    std::array<engine::Ref<engine::ui::Image>, 3> m_stars;
    engine::Ref<engine::Node> m_starsGroup;
    // Says in words how many stars the level holds, for those who cannot see the row.
    engine::Ref<engine::ui::Label> m_starsText;
    engine::Ref<engine::ui::Button> m_nextButton;
    engine::ui::SpritePtr m_fullStar;
    engine::ui::SpritePtr m_emptyStar;
    std::shared_ptr<screens::ScreenReference> m_albumScreen;
    engine::Ref<monetisation::ButtonAdsReady> adsReady;

    void Inject(const engine::Container& container) override;

    void OnRequest(screens::RequestPtr rq);
    void BeforeShow();
    void AfterShow();
    void BeforHide();
    void OnNextClicked();
    void DoubleClick();
    void ResultClick(int coin);

    void SetStars(int count);
    void AnimateStars(int count);
    const std::shared_ptr<const story::WinDance>& Dance() const { return dance; }

protected:
    void Awake() override;

private:
    void SetDance(std::shared_ptr<const story::WinDance> d);
    void PlayDance();
    void ExitScreen(std::function<void()> callback);
    engine::Routine OpenNextButton();
    // The video button's own button, on the object of its readiness switch.
    engine::ui::Button* DoubleButton() const;

    std::shared_ptr<story::ILevelLoader> levelLoader;
    engine::Ref<screens::IDimScreen> screenDimmer;
    engine::Ref<monetisation::IAdsSupplier> adsSupplier;
    std::shared_ptr<platform::IRegionalSdk> sdk;
    std::shared_ptr<monetisation::RegionalEdition> regional;
    std::shared_ptr<platform::IAdvertisingPackage> configuration;
    engine::tween::Tween starsAnimation;
    std::string defaultHeaderText;
    std::shared_ptr<const story::WinDance> dance;
    // Dance animations the dancer's skeleton lacks, reported once each.
    std::set<std::string> missingDances;
    int starsToAnimate = -1;
    // A reward was chosen on this visit: the curtain is closing on the next level, and
    // neither button pays again, skips a level or leaves the screen once more.
    bool resultTaken = false;
    std::shared_ptr<engine::ISettingsStore> store;
    std::mt19937 random{std::random_device{}()};
    engine::SubscriptionBag bindings;
    std::shared_ptr<screens::ScreenManager> screenManager;
};

} // namespace story_ui
