#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/Sprite.h"

#include <memory>
#include <string>
#include <vector>

namespace screens {
class ScreenManager;
}

namespace platform {
class ILinkOpener;
}
namespace app {
class IStoreUserProgress;
}

namespace engine::ui {
class Button;
class Image;
} // namespace engine::ui

namespace menus {

// The rating pop-up: five stars, a submit button, and an exit button that
// waits a moment after each show. Satisfied players go on to the store page;
// whoever submits has rated the game and is not asked again.
class RateUsUIController : public engine::Component {
public:
    void Inject(const engine::Container& container) override;
    static constexpr double EXIT_DELAY_SECONDS = 3.0;

    std::vector<engine::Ref<engine::ui::Image>> m_stars;
    engine::Ref<engine::ui::Button> m_submitButton;
    engine::Ref<engine::ui::Button> m_exitButton;
    engine::Event<> m_onSubmitAvailable;
    engine::ui::SpritePtr m_inactiveSprite;
    engine::ui::SpritePtr m_activeSprite;
    // The store's details page and the application's identifier there (configuration: content/config/links.json).
    std::string m_storeDetailsAddress;
    std::string m_applicationId;

    std::string GooglePlayLink() const { return m_storeDetailsAddress + m_applicationId; }
    int StarsGiven() const { return starsGiven; }

    void OnBeforeShow();
    void OnBeforeHide();
    void OnStarClicked(int starNumber);
    void OnSubmitClicked();
    // Leaves the screen.
    void Close();

private:
    engine::Routine DisableExitForAWhile();

    int starsGiven = 0;
    engine::RoutineHandle exitButtonRoutine;
    std::shared_ptr<screens::ScreenManager> screenManager;
    std::shared_ptr<platform::ILinkOpener> links;
    engine::Ref<app::IStoreUserProgress> userProgress;
};

} // namespace menus
