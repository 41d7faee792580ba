#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "screens/menus/LevelSelectConfig.h"
#include "story/LevelID.h"

#include <memory>
#include <optional>

namespace screens {
class ScreenManager;
}
namespace monetisation {
class RegionalEdition;
}

namespace app {
class IStoreUserProgress;
}
namespace engine {
class Node;
}
namespace engine::ui {
class RectTransform;
class ScrollView;
} // namespace engine::ui
namespace meta {
class ICollection;
}
namespace screens {
class ContentSwitcher;
class ScreenReference;
} // namespace screens
namespace story {
class ILevelLoader;
class ILibrary;
} // namespace story

namespace menus::LevelSelect {

struct LevelData;

// The level select: the levels of one story line as buttons in a scrolling
// list, the switch between the two variant lines, and the service buttons of
// test builds.
class LevelSelectController : public engine::Component {
public:
    // List items before the first level button.
    static constexpr int LEADING_ITEMS = 4;

    engine::Ref<engine::Node> m_listParent;
    LevelSelectConfig m_config;
    engine::Ref<engine::ui::ScrollView> m_scrollRect;
    engine::Ref<engine::ui::RectTransform> m_contentPanel;
    engine::Ref<screens::ContentSwitcher> m_storySwitcher;
    std::shared_ptr<screens::ScreenReference> m_comingSoonScreen;
    engine::Ref<engine::Node> GMPanel;

    void Inject(const engine::Container& container) override;

    void UpdateView();
    void UpdateView(story::LevelID selected);
    void SnapToLastUnlocked();
    void OnBackClicked();
    void OnSwitchStoryClicked();
    void OnUnlockAllClicked();
    void OnClearDataClicked();
    void OnLooseStarsClicked();

    std::optional<story::Story> CurrentStory() const { return currentStory; }

protected:
    void Start() override;

private:
    void OnLevelSelected(const LevelData& data);
    void KeepListInView();

    std::shared_ptr<story::ILevelLoader> levelManager;
    engine::Ref<app::IStoreUserProgress> userProgress;
    std::shared_ptr<story::ILibrary> library;
    engine::Ref<meta::ICollection> collection;
    std::optional<story::Story> currentStory;
    engine::SubscriptionBag buttonClicks;
    std::shared_ptr<screens::ScreenManager> screenManager;
    std::shared_ptr<monetisation::RegionalEdition> regional;
};

} // namespace menus::LevelSelect
