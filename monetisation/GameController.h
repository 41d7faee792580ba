#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <memory>

namespace engine {
class ISettingsStore;
}

namespace monetisation {

// The regional edition's economy: coins, tips and the purchase counter that
// prices the next tip, kept in the settings store. The counters are static;
// they need the controller in the scene, whose store they use.
class GameController : public engine::Component {
public:
    static constexpr const char* COIN_KEY = "Panelo_zub_coin";
    static constexpr const char* TIPS_KEY = "Panelo_zub_tips";
    static constexpr const char* BUY_TIPS_COUNT_KEY = "Panelo_zub_buyTipsCount";

    static GameController* Instance() { return instance.Get(); }

    // Each getter stores its default (0 coins, 1 tip, counter 1) when the key is missing.
    static int Coin();
    // Also refreshes the header's coin label.
    static void Coin(int value);
    static int Tips();
    // Also refreshes the header's tip label.
    static void Tips(int value);
    static int buyTipsCount();
    static void buyTipsCount(int value);
    // Add a signed amount; the result never goes below 0.
    static void AddCoin(int coin);
    static void AddTips(int tips);
    // Coins that the next tip costs: buyTipsCount x 100 + 300.
    static int TipPrice();

    void Inject(const engine::Container& container) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static engine::ISettingsStore& Store();
    static int Read(const char* key, int defaultValue);

    static inline engine::Ref<GameController> instance;
    std::shared_ptr<engine::ISettingsStore> store;
};

} // namespace monetisation
