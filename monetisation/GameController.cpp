/*
 * Keeps coins, tips and the purchase counter in the settings store and holds no copy in fields, so
 * each read goes to the store. Adding reads the amount, clamps the sum and goes through the
 * setter, which also refreshes the header. Inject must come before Awake, which claims the
 * regional edition's slot.
 */
#include "monetisation/GameController.h"

#include "engine/core/Errors.h"
#include "engine/di/Container.h"
#include "engine/store/SettingsStore.h"
#include "monetisation/RefreshNum.h"
#include "monetisation/RegionalEdition.h"

#include <algorithm>
#include <limits>

namespace monetisation {

void GameController::Inject(const engine::Container& container) {
    store = container.Resolve<engine::ISettingsStore>();
    regional = container.Resolve<RegionalEdition>();
}

void GameController::Awake() { regional->gameController.Claim(*this); }

void GameController::OnDestroy() {
    if (regional) regional->gameController.Release(*this);
}

engine::ISettingsStore& GameController::Store() const {
    if (!store) throw engine::InvalidOperationError("Coins and tips need the GameController in the scene");
    return *store;
}

int GameController::Read(const char* key, int defaultValue) const {
    auto& store = Store();
    // A read may therefore write. Once the key exists, a different defaultValue no longer matters.
    if (!store.HasKey(key)) store.SetInt(key, defaultValue);
    return store.GetInt(key, defaultValue);
}

int GameController::Coin() const { return Read(COIN_KEY, 0); }

void GameController::Coin(int value) {
    // Stored before the refresh, because RefreshCoin is not handed the amount. With no header
    // present only the store changes.
    Store().SetInt(COIN_KEY, value);
    if (auto* header = regional ? regional->refreshNum.Instance() : nullptr) header->RefreshCoin();
}

int GameController::Tips() const { return Read(TIPS_KEY, 1); }

void GameController::Tips(int value) {
    Store().SetInt(TIPS_KEY, value);
    if (auto* header = regional ? regional->refreshNum.Instance() : nullptr) header->RefreshTips();
}

int GameController::buyTipsCount() const { return Read(BUY_TIPS_COUNT_KEY, 1); }

void GameController::buyTipsCount(int value) { Store().SetInt(BUY_TIPS_COUNT_KEY, value); }

namespace {
// Sums in a wider type so that a huge amount saturates instead of wrapping.
int ClampedSum(int value, int amount) {
    // 50 plus -80 gives 0, and 2147483647 plus 1 stays 2147483647.
    const long long sum = static_cast<long long>(value) + amount;
    return static_cast<int>(std::clamp<long long>(sum, 0, std::numeric_limits<int>::max()));
}
} // namespace

void GameController::AddCoin(int coin) { Coin(ClampedSum(Coin(), coin)); }

void GameController::AddTips(int tips) { Tips(ClampedSum(Tips(), tips)); }

// The counter's default of 1 makes the price 400, and a counter of 2 makes it 500. Asking the
// price does not raise the counter.
int GameController::TipPrice() const { return buyTipsCount() * 100 + 300; }

} // namespace monetisation
