#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <memory>

namespace engine {
class ISettingsStore;
}

namespace monetisation {

class RegionalEdition;

// The regional edition's economy: coins, tips and the purchase counter that
// prices the next tip, kept in the settings store the controller is given.
// The game reaches it as its RegionalEdition's `gameController.Instance()`.
class GameController : public engine::Component {
public:
    static constexpr const char* COIN_KEY = "Panelo_zub_coin";
    static constexpr const char* TIPS_KEY = "Panelo_zub_tips";
    static constexpr const char* BUY_TIPS_COUNT_KEY = "Panelo_zub_buyTipsCount";

    // Each getter stores its default (0 coins, 1 tip, counter 1) when the key is missing.
    int Coin() const;
    // Also refreshes the header's coin label.
    void Coin(int value);
    int Tips() const;
    // Also refreshes the header's tip label.
    void Tips(int value);
    int buyTipsCount() const;
    void buyTipsCount(int value);
    // Add a signed amount; the result never goes below 0.
    void AddCoin(int coin);
    void AddTips(int tips);
    // Coins that the next tip costs: buyTipsCount x 100 + 300.
    int TipPrice() const;

    void Inject(const engine::Container& container) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::ISettingsStore& Store() const;
    int Read(const char* key, int defaultValue) const;

    std::shared_ptr<engine::ISettingsStore> store;
    std::shared_ptr<RegionalEdition> regional;
};

} // namespace monetisation
