#pragma once

#include "coloring/LabelsUI.h"
#include "engine/core/Event.h"

namespace coloring {

class PinchController;

// Labels that follow the camera: they grow with the zoom and show only while
// they are large enough on screen at the current zoom.
class ScalableLabelsUI : public LabelsUI {
public:
    engine::Ref<PinchController> m_pinchController;
    // Camera scale to the smallest label size shown at that scale.
    engine::timeline::AnimationCurve m_visibilityCurve;

    void Display(const std::shared_ptr<painting::Canvas>& canvas) override;
    void OnScaleUpdated();

protected:
    void Awake() override;
    float RestingLayerSize() const override;

private:
    float CurrentScale() const;
    engine::Subscription scaleUpdated;
};

} // namespace coloring
