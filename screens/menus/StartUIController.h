/*
 * Declares the engine component that joins a menu screen's scene objects, held in public fields,
 * to the level, progress, album and advert services held in private ones. The services arrive
 * through Inject, and Start and OnDestroy override the component's lifetime hooks. Most
 * collaborators are only forward declared, so a source file that calls into them has to include
 * their headers itself.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/tween/Sequence.h"
#include "screens/menus/TabStyle.h"
#include "story/LevelID.h"

#include <memory>
#include <string>

namespace screens {
class ScreenManager;
}

namespace app {
class ILevelState;
class IStoreUserProgress;
} // namespace app
namespace engine {
class Node;
}
namespace engine::ui {
class Label;
class UIGroup;
} // namespace engine::ui
namespace platform {
class IAdvertisingPackage;
}
namespace screens {
class IRegionalAdPlacement;
class ScreenReference;
} // namespace screens
namespace story {
class ILevelLoader;
}

namespace monetisation {
class RegionalEdition;
}

namespace menus {

class IPageBook;
class StartScreenTab;

// The hub between levels: the loaded level's number, the pulsing start
// button, the tabs to the level select and the album, the new-pages badge and
// the settings button.
class StartUIController : public engine::Component {
public:
    // The {0} is the slot for the level number, so a reworded text has to keep it.
    static constexpr const char* HEADER_FORMAT = "关卡 {0}";

    std::shared_ptr<screens::ScreenReference> m_levelScreen;
    std::shared_ptr<screens::ScreenReference> m_levelSelectScreen;
    std::shared_ptr<screens::ScreenReference> m_settingsScreen;
    std::shared_ptr<screens::ScreenReference> m_albumScreen;
    // An engine::Ref does not keep its target alive and can read null, so test the result of Get
    // before using it.
    engine::Ref<engine::ui::UIGroup> m_canvasGroup;
    engine::Ref<engine::Node> m_startLabel;
    engine::Ref<engine::ui::Label> m_header;
    engine::Ref<engine::Node> m_newPagesBadge;
    engine::Ref<StartScreenTab> m_leftTab;
    engine::Ref<StartScreenTab> m_rightTab;
    // The two styles are held by value, which needs the complete type and is why TabStyle.h is
    // included, not forward declared.
    TabStyle m_levelSelectStyle;
    TabStyle m_albumStyle;

    void Inject(const engine::Container& container) override;

    // Daily gifts are on when the remote configuration turns on both the album and the gifts.
    static bool DailyGiftsEnabled(platform::IAdvertisingPackage& package);

    void OnBeforeShow();
    void BeforeHide();
    void StartButtonAnimation();
    void StartLevel();
    void ShowSettings();
    void ShowLevelSelect();
    void ShowColoringBook();
    void FetchLevelNumber();

    bool AlbumUnlocked() const;
    int UnlockedPageCount() const;
    story::LevelID MemorizedLevelID() const { return memorizedLevelID; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    // The pointer is borrowed: the caller must not delete it.
    screens::IRegionalAdPlacement* AdPlacement() const;
    void SetupTabs();

    std::shared_ptr<story::ILevelLoader> levelLoader;
    std::shared_ptr<app::ILevelState> levelState;
    // Held through a Ref, unlike the shared services around it, so this member does not keep the
    // progress store alive.
    engine::Ref<app::IStoreUserProgress> userProgress;
    std::shared_ptr<platform::IAdvertisingPackage> package;
    std::shared_ptr<IPageBook> book;
    std::shared_ptr<screens::IRegionalAdPlacement> adPlacement;
    engine::tween::Sequence buttonScaleSequence;
    engine::tween::Sequence coloringBadgeBumpSequence;
    bool canShowHeader = false;
    bool seenLevelLoad = false;
    // Starts as None, so MemorizedLevelID returns None until a level has been stored here.
    story::LevelID memorizedLevelID = story::LevelID::None;
    engine::Subscription firstStart;
    engine::Subscription levelLoaded;
    std::shared_ptr<screens::ScreenManager> screenManager;
    std::shared_ptr<monetisation::RegionalEdition> regional;
};

} // namespace menus
