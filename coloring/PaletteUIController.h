#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

#include <vector>

namespace engine::ui {
class RectTransform;
}

namespace coloring {

class ColoringController;
class PaletteButton;

// The strip of number buttons under the picture, wired to the coloring controller.
class PaletteUIController : public engine::Component {
public:
    engine::Ref<ColoringController> m_controller;
    engine::Ref<engine::ui::RectTransform> m_scrollRect;
    engine::Ref<engine::ui::RectTransform> m_contentPanel;
    // Room left of the first button, so the selected one shows whole when it grows.
    float m_snapMargin = 40;

    void HideAnimated(float time);
    void ShowInstant();
    void SnapTo(engine::ui::RectTransform& target);
    // Makes the scrolled content as wide as the row of active buttons, so the strip
    // scrolls only as far as there are buttons, and not at all when they fit.
    void FitContent();
    const std::vector<engine::Ref<PaletteButton>>& Buttons() const { return buttons; }

protected:
    void Awake() override;

private:
    void OnLevelStarted();
    void OnColorPicked(int group);
    void OnColorSelected(int group);
    void OnTintColored(int group);

    std::vector<engine::Ref<PaletteButton>> buttons;
    engine::SubscriptionBag subscriptions;
};

} // namespace coloring
