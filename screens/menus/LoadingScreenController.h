#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "story/Story.h"

#include <functional>
#include <memory>

namespace screens {
class ScreenManager;
}

namespace app {
class ApplicationManager;
class IStoreUserProgress;
}
namespace engine::ui {
class Image;
class UIGroup;
} // namespace engine::ui
namespace platform {
class IAdvertisingPackage;
}
namespace screens {
class ScreenReference;
}
namespace story {
class ILevelLoader;
}

namespace menus {

// The first seconds of a run: shows the publisher package's start-up
// progress, applies the configured game speed, brings in the start screen and
// the player's current level, hands over to the start screen and goes away.
class LoadingScreenController : public engine::Component {
public:
    engine::Ref<engine::ui::UIGroup> m_canvasGroup;
    engine::Ref<engine::ui::Image> m_progressBar;
    std::shared_ptr<screens::ScreenReference> m_startScreen;
    engine::Event<> m_onLoaded;
    // Starts the asset catalogue and calls back when it is ready; none means nothing to wait for.
    std::function<void(std::function<void()>)> m_initializeAssets;

    void Inject(const engine::Container& container) override;

    // The story line of a fresh game, from the remote configuration.
    story::Story StartingStory() const;
    float LoadingProgress() const { return loadingProgress; }

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Routine Load();

    engine::Ref<app::IStoreUserProgress> userProgress;
    std::shared_ptr<story::ILevelLoader> levelLoader;
    std::shared_ptr<platform::IAdvertisingPackage> package;
    std::shared_ptr<app::ApplicationManager> application;
    float loadingProgress = 0;
    std::shared_ptr<screens::ScreenManager> screenManager;
};

} // namespace menus
