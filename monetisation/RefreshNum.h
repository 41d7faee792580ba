#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

#include <functional>
#include <memory>

namespace engine {
class Node;
}
namespace engine::ui {
class Button;
class Label;
}
namespace platform {
class IRegionalSdk;
}

namespace monetisation {

class GameController;
class RegionalEdition;

// The header of the start and level screens: coin and tip counts, the tab that
// buys a tip (for coins or a rewarded video) and the tab that uses one while a
// choice is open. The game reaches it as its RegionalEdition's `refreshNum.Instance()`.
class RefreshNum : public engine::Component {
public:
    static constexpr const char* BUY_TIP_PLACEMENT = "gift_mfzs";
    static constexpr const char* USE_TIP_PLACEMENT = "box_mfzs";
    static constexpr const char* NO_COINS_TEXT = "金币不足";
    static constexpr float NO_COINS_SECONDS = 0.4f;

    // Scene data.
    engine::Ref<engine::ui::Label> goldNum;
    engine::Ref<engine::ui::Label> tipsNum;
    engine::Ref<engine::ui::Button> m_leftTab;
    engine::Ref<engine::Node> adsObj;
    engine::Ref<engine::Node> goldObj;
    engine::Ref<engine::ui::Label> tipsCoin;
    engine::Ref<engine::ui::Button> m_TipsTab;
    engine::Ref<engine::Node> tipsAdsIcon;
    // What a used tip does; set by the open choice.
    std::function<void()> gameTipsCallBack;

    void Inject(const engine::Container& container) override;

    void RefreshCoin();
    void RefreshTips();
    void RefreshTipsButton();
    // The buy tab's handler.
    void BuyTipsCount();
    // The use tab's handler.
    void GameTipsClick();
    // Arms (with the choice's handler) or disarms the use tab.
    void EnableTipsButton(bool enable, std::function<void()> callback);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void RunTipsCallback();
    // The game's coins and tips; they fail loudly when the game has no controller.
    GameController& Controller() const;

    std::shared_ptr<platform::IRegionalSdk> sdk;
    std::shared_ptr<RegionalEdition> regional;
    engine::SubscriptionBag subscriptions;
};

} // namespace monetisation
