#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "meta/StarFlags.h"
#include "playback/IWinCaller.h"

#include <memory>

namespace screens {
class ScreenManager;
}

namespace app {
class ILevelState;
}
namespace meta {
class ICollection;
}
namespace screens {
class ScreenReference;
}

namespace story_ui {

// Hands a won level to the win screen, with the stars the level holds now and
// whether this play collected any.
class WinCaller : public engine::Component, public story::IWinCaller {
public:
    std::shared_ptr<screens::ScreenReference> m_winScreen;

    void Inject(const engine::Container& container) override;
    void ShowWin(story::Result result) override;

protected:
    void Awake() override;

private:
    meta::StarFlags CurrentStars() const;

    engine::Ref<meta::ICollection> collection;
    std::shared_ptr<app::ILevelState> levelState;
    meta::StarFlags starsAtLevelStart = meta::StarFlags::None;
    engine::Subscription started;
    std::shared_ptr<screens::ScreenManager> screenManager;
};

} // namespace story_ui
