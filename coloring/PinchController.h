#pragma once

#include "coloring/Autopilot.h"
#include "coloring/AutopilotCurves.h"
#include "coloring/ElasticitySettings.h"
#include "coloring/IAutopilot.h"
#include "coloring/ManualPilot.h"
#include "coloring/Pilot.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Rect.h"

#include <memory>

namespace engine::ui {
class RectTransform;
}

namespace coloring {

// The camera over the coloring picture: drags of the viewport pan and pinch it,
// the mouse wheel zooms it, and it flies by itself for hints and before the
// win. Put it on the viewport; the picture rectangle is its child.
class PinchController : public engine::Component,
                        public engine::ui::IBeginDragHandler,
                        public engine::ui::IDragHandler,
                        public engine::ui::IEndDragHandler,
                        public engine::ui::IScrollHandler,
                        public IAutopilot {
public:
    PinchController();

    engine::Event<> ScaleUpdated;

    // Set in the screen layout before the object wakes.
    engine::Ref<engine::ui::RectTransform> m_transform;
    float m_minScale = 1;
    float m_maxScale = 2;
    engine::ui::Rect m_scrollRect{};
    ElasticitySettings m_elasticity;
    AutopilotCurves m_introCurves;
    AutopilotCurves m_jumpCurves;
    AutopilotCurves m_outroCurves;
    bool m_wheelZoom = true;

    bool IsOnAutopilot() const override { return autopilot && autopilot->IsOnAutopilot(); }
    float CurrentScale() const { return pilot ? pilot->CurrentScale() : 1.0f; }
    void AutoPilotTo(engine::Vec2 position, float scale, AutopilotStyle style, std::function<void()> callback) override;
    void StopAutopilot() override;
    void Repose();
    void ReposeAnimated(std::function<void()> callback);
    // A page of another shape: the picture's size at rest changes, and it rests.
    void SetRestingSize(engine::Vec2 size);

    Pilot* GetPilot() const { return pilot.get(); }
    ManualPilot* GetManualPilot() const { return manualPilot.get(); }

    void OnBeginDrag(const engine::ui::PointerEventData& data) override;
    void OnDrag(const engine::ui::PointerEventData& data) override;
    void OnEndDrag(const engine::ui::PointerEventData& data) override;
    void OnScroll(const engine::ui::PointerEventData& data) override;

protected:
    void Awake() override;
    void OnDisable() override;
    void Update() override;
    void LateUpdate() override;

private:
    std::unique_ptr<Pilot> pilot;
    std::unique_ptr<ManualPilot> manualPilot;
    std::unique_ptr<Autopilot> autopilot;
    engine::Subscription scaleForward;
};

} // namespace coloring
