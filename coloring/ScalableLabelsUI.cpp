/*
 * Passes the camera's scale on to the labels. Each ScaleUpdated event and each Display sends the
 * current scale to every label model and decides whether it is visible. With no pinch controller
 * the scale is 1.
 */
#include "coloring/ScalableLabelsUI.h"

#include "coloring/LabelViewModel.h"
#include "coloring/PinchController.h"

namespace coloring {

void ScalableLabelsUI::Awake() {
    LabelsUI::Awake();
    engine::Ref<ScalableLabelsUI> self(this);
    if (auto* pinch = m_pinchController.Get()) {
        scaleUpdated = pinch->ScaleUpdated.Subscribe([self] {
            if (auto* l = self.Get()) l->OnScaleUpdated();
        });
    }
}

float ScalableLabelsUI::CurrentScale() const {
    auto* pinch = m_pinchController.Get();
    return pinch ? pinch->CurrentScale() : 1.0f;
}

float ScalableLabelsUI::RestingLayerSize() const {
    const float scale = CurrentScale();
    // Divides the zoom out of the base size: 1500 at scale 1.5 gives 1000. A scale of 0 or less
    // skips the division.
    return scale > 0 ? LabelsUI::RestingLayerSize() / scale : LabelsUI::RestingLayerSize();
}

void ScalableLabelsUI::Display(const std::shared_ptr<painting::Canvas>& canvas) {
    LabelsUI::Display(canvas);
    // A player opening a page sees its numbers at once, not after the first zoom.
    OnScaleUpdated();
}

void ScalableLabelsUI::OnScaleUpdated() {
    const float s = CurrentScale();
    const float smallest = m_visibilityCurve.Empty() ? 0.0f : std::get<float>(m_visibilityCurve.Evaluate(s));
    for (auto* model : viewModels) {
        model->SetScale(s);
        // The comparison is strict, so a label exactly at the threshold is hidden. An empty curve
        // gives a threshold of 0, which shows any label of positive size.
        model->SetVisible(smallest < model->Size());
    }
}

} // namespace coloring
