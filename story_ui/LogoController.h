#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

#include <memory>

namespace app {
class ILevelState;
}

namespace story_ui {

// A logo that outlives scene changes and notes the start of the first level.
class LogoController : public engine::Component {
public:
    void Inject(const engine::Container& container) override;
    bool ShouldClose() const { return shouldClose; }

protected:
    void Awake() override;

private:
    std::shared_ptr<app::ILevelState> levelState;
    bool shouldClose = false;
    engine::Subscription started;
};

} // namespace story_ui
