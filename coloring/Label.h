#pragma once

#include "coloring/LabelViewModel.h"
#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

#include <memory>

namespace engine::ui {
class Label;
class RectTransform;
} // namespace engine::ui

namespace coloring {

// One number label on the picture: a square of its view model's size, centred
// on its normalized page point of the label layer, scaled with the camera.
class Label : public engine::Component {
public:
    engine::Ref<engine::ui::Label> m_text;
    float m_updateDuration = 0.2f;
    // The text's size relative to the label's square.
    float m_fontFactor = 0.6f;

    LabelViewModel& ViewModel() { return *viewModel; }
    const LabelViewModel& ViewModel() const { return *viewModel; }
    void Hide();

protected:
    void Awake() override;

private:
    void UpdateContent();
    void UpdateVisibility();
    void UpdatePoint();

    std::unique_ptr<LabelViewModel> viewModel = std::make_unique<LabelViewModel>();
    engine::Ref<engine::ui::RectTransform> rectTransform;
    engine::tween::Tween fade;
    engine::SubscriptionBag subscriptions;
};

} // namespace coloring
