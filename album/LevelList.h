#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "screens/Request.h"

#include <functional>
#include <memory>
#include <vector>

namespace app {
class ILevelState;
class IStoreUserProgress;
} // namespace app
namespace coloring {
class Book;
class Memory;
} // namespace coloring
namespace engine {
class AudioClip;
class DataDirectory;
class ISettingsStore;
} // namespace engine
namespace engine::ui {
class RectTransform;
class ScrollView;
class UIGroup;
} // namespace engine::ui
namespace meta {
class IMusicPlayer;
}
namespace monetisation {
class IAdsSupplier;
}
namespace painting {
class IPainter;
}
namespace platform {
class IAdvertisingPackage;
class IRegionalSdk;
} // namespace platform
namespace screens {
class ScreenReference;
class ScreenManager;
}

namespace monetisation {
class RegionalEdition;
}

namespace album {

class AlbumRequest;
class IPageSource;
class LevelButton;
class PreviewBuilder;
class PreviewCache;

// The album: every page of the book as a button with its preview, in book
// order, in a vertically scrolling list. Unlocked pages open for coloring, or in
// the completed-page screen once finished; reward pages wait behind a rewarded advert.
class LevelList : public engine::Component {
public:
    static constexpr const char* ScreenTrackTag = "Album";
    static constexpr const char* RewardUnlockEvent = "ColoringPageUnlocked";
    static constexpr const char* REWARD_PLACEMENT = "item_mfzs";
    static constexpr const char* BEFORE_COLORING_PLACEMENT = "ad_interstitial_beforeColoringStart";

    std::shared_ptr<screens::ScreenReference> m_coloringScreen;
    std::shared_ptr<screens::ScreenReference> m_completedScreen;
    engine::Ref<engine::ui::UIGroup> m_canvasGroup;
    engine::Ref<engine::ui::ScrollView> m_scrollRect;
    engine::Ref<engine::ui::RectTransform> m_contentPanel;
    std::shared_ptr<const engine::AudioClip> m_music;
    // Makes one page button under the content panel.
    std::function<LevelButton&(engine::Node& contentPanel, int index)> m_buttonTemplate;
    // The service buttons, shown in the regional test mode only.
    engine::Ref<engine::Node> GMPanel;

    LevelList();
    ~LevelList() override;

    void Inject(const engine::Container& container) override;

    void OnBeforeShow();
    void OnAfterShow();
    void OnRequest(screens::RequestPtr rq);
    void OnBackClicked();
    void ForgetEverything();

    const std::vector<engine::Ref<LevelButton>>& Buttons() const { return buttons; }
    IPageSource& PageSource() const { return *pageSource; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    bool IsVisible(LevelButton& button) const;
    bool IsLockedByReward(LevelButton& button) const;
    void Repaint();
    void OnLevelClicked(LevelButton& button);
    void UnlockByAdvert(LevelButton& button);
    void ShowAssociatedPage(LevelButton& button);
    void ScrollTo(int index);
    void ReleasePage(LevelButton& button);

    std::shared_ptr<painting::IPainter> painter;
    std::shared_ptr<coloring::Book> book;
    std::shared_ptr<screens::ScreenManager> screenManager;
    engine::Ref<monetisation::IAdsSupplier> adsSupplier;
    engine::Ref<app::IStoreUserProgress> userProgress;
    engine::Ref<meta::IMusicPlayer> musicPlayer;
    std::shared_ptr<app::ILevelState> levelState;
    std::shared_ptr<platform::IAdvertisingPackage> package;
    std::shared_ptr<platform::IRegionalSdk> sdk;
    std::shared_ptr<engine::DataDirectory> data;
    std::shared_ptr<engine::ISettingsStore> store;

    std::vector<engine::Ref<LevelButton>> buttons;
    std::shared_ptr<IPageSource> pageSource;
    std::shared_ptr<coloring::Memory> memory;
    std::shared_ptr<PreviewCache> previewCache;
    std::unique_ptr<PreviewBuilder> previewBuilder;
    std::shared_ptr<monetisation::RegionalEdition> regional;
    engine::SubscriptionBag subscriptions;
};

} // namespace album
