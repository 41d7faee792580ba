#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "progress/PageID.h"

#include <memory>

namespace album {
class LevelButton;
}
namespace coloring {
class Book;
}
namespace engine::ui {
class Label;
class RawImage;
class RectTransform;
} // namespace engine::ui
namespace screens {
class ScreenReference;
class ScreenManager;
}

namespace rewards {

class TapListener;

// The unboxing of a gift: the page won rises from the box, waits for a tap
// while the album opens behind it, then flies into its card, which pops in and shakes.
class UnboxingTransition : public engine::Component {
public:
    std::shared_ptr<screens::ScreenReference> m_albumScreen;
    engine::Ref<TapListener> m_tapListener;
    // The page on its paper: the picture under its outlines.
    engine::Ref<engine::ui::RectTransform> m_paper;
    engine::Ref<engine::ui::RawImage> m_paperImage;
    engine::Ref<engine::ui::RawImage> m_paperLines;
    engine::Ref<engine::ui::Label> m_caption;
    float m_introTime = 0.6f;
    float m_idleTime = 3;
    float m_outroTime = 0.5f;

    void Inject(const engine::Container& container) override;

    void Animate(app::PageID page, engine::Vec2 animationOrigin);
    bool IsAnimating() const { return running.IsRunning(); }

protected:
    void Awake() override;

private:
    engine::Routine Run(app::PageID page, engine::Vec2 origin);
    void ShowPaper(bool shown);

    std::shared_ptr<coloring::Book> book;
    std::shared_ptr<screens::ScreenManager> screenManager;
    engine::RoutineHandle running;
};

} // namespace rewards
