#pragma once

#include "engine/core/Object.h"
#include "monetisation/AdsName.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {
class Container;
}

namespace regional {
class SettingsPanel;
}

namespace monetisation {

class DiaPanel;
class GameController;
class OriginAdsRect;
class RefreshNum;
class TipsPanel;
class TjDataManager;

// The one component of a kind that a game reaches by name: its `Instance`.
// It reads as empty once that component is gone.
template <class T>
class SingleInstance {
public:
    T* Instance() const { return instance_.Get(); }
    // The first to claim it keeps it; false for a later one while the first lives.
    bool Claim(T& component) {
        if (instance_ && instance_.Get() != &component) return false;
        instance_ = engine::Ref<T>(&component);
        return true;
    }
    // The latest one takes it over.
    void Set(T& component) { instance_ = engine::Ref<T>(&component); }
    void Release(const T& component) {
        if (instance_.RawUnchecked() == &component) instance_.Reset();
    }

private:
    engine::Ref<T> instance_;
};

// The regional edition of one game: its settings and its single pieces (the
// advert coordinator, the coins and tips, the header, the toasts, the custom
// statistics, the regional settings panel). The composition root binds one per
// game in the container; each piece registers itself when it wakes, and the
// others reach it here. Two games in one process thus never see each other's
// adverts, counters or test mode.
class RegionalEdition {
public:
    AdsName adsName;
    SingleInstance<OriginAdsRect> originAdsRect;
    SingleInstance<GameController> gameController;
    SingleInstance<RefreshNum> refreshNum;
    SingleInstance<TipsPanel> tipsPanel;
    SingleInstance<DiaPanel> diaPanel;
    SingleInstance<TjDataManager> tjDataManager;
    SingleInstance<regional::SettingsPanel> settingsPanel;

    // The game's edition, or, for a game without one, an empty edition of the
    // caller's own (no pieces, so every call below does nothing).
    static std::shared_ptr<RegionalEdition> From(const engine::Container& container);

    // The advert icons on reward buttons are shown: the coordinator's switch,
    // and on when there is no coordinator.
    bool IsAudioShowAds() const;

    // What the story and coloring screens ask of the pieces; each call does
    // nothing when its piece is not in the running game.
    void OpenPlaqueAds(const std::string& name) const;
    void ShowAds_Portrait(const std::string& name, float rate) const;
    void HideAds(const std::string& name) const;
    void EnableTipsButton(bool enable, std::function<void()> callback) const;
    void AddCoin(int coin) const;
};

} // namespace monetisation
