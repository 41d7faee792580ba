/*
 * Feeds pointer events, scripted flights and frame ticks into one shared Pilot. Awake builds that
 * Pilot, then a ManualPilot and an Autopilot on top of it. Each Update steps just one of the two,
 * the Autopilot while a flight is on, and LateUpdate then has the Pilot update the camera. Before
 * Awake the pointers are null, so pointer events and public calls do nothing, except that
 * ReposeAnimated still runs its callback.
 */
#include "coloring/PinchController.h"

#include "engine/core/Engine.h"
#include "engine/ui/RectTransform.h"

namespace coloring {

PinchController::PinchController()
    : m_introCurves(AutopilotCurves::Eased(1.0)), m_jumpCurves(AutopilotCurves::JumpCurves(0.8)), m_outroCurves(AutopilotCurves::Eased(0.5)) {}

// The Pilot must exist first, because the other two are constructed from a reference to it. The
// three styles registered here are the ones the flights are flown with.
void PinchController::Awake() {
    pilot = std::make_unique<Pilot>(m_transform, m_scrollRect, m_minScale, m_maxScale, m_elasticity);
    scaleForward = pilot->ScaleUpdated.Subscribe([this] { ScaleUpdated.Raise(); });
    manualPilot = std::make_unique<ManualPilot>(*pilot);
    autopilot = std::make_unique<Autopilot>(*pilot);
    autopilot->Register(AutopilotStyle::Intro, m_introCurves);
    autopilot->Register(AutopilotStyle::Jump, m_jumpCurves);
    autopilot->Register(AutopilotStyle::Outro, m_outroCurves);
}

void PinchController::AutoPilotTo(engine::Vec2 position, float scale, AutopilotStyle style, std::function<void()> callback) {
    if (autopilot) autopilot->Fly(position, scale, style, std::move(callback));
}

void PinchController::StopAutopilot() {
    if (autopilot) autopilot->Stop();
}

void PinchController::Repose() {
    if (pilot) pilot->Repose();
}

void PinchController::ReposeAnimated(std::function<void()> callback) {
    if (!autopilot) {
        if (callback) callback();
        return;
    }
    // The resting position is the viewport's centre, which page point (0.5, 0.5) reaches at any scale.
    autopilot->Fly(Pilot::Half, pilot->StartScale(), AutopilotStyle::Outro, std::move(callback));
}

void PinchController::SetRestingSize(engine::Vec2 size) {
    if (pilot) pilot->SetStartingSize(size);
}

void PinchController::OnBeginDrag(const engine::ui::PointerEventData& data) {
    if (manualPilot) manualPilot->FingerPressed(data.pointerId, data.pressPosition);
}

void PinchController::OnDrag(const engine::ui::PointerEventData& data) {
    if (manualPilot) manualPilot->FingerMoved(data.pointerId, data.position);
}

void PinchController::OnEndDrag(const engine::ui::PointerEventData& data) {
    if (manualPilot) manualPilot->FingerReleased(data.pointerId);
}

void PinchController::OnScroll(const engine::ui::PointerEventData& data) {
    if (manualPilot && m_wheelZoom) manualPilot->Wheel(data.scrollDelta, data.position);
}

// Only the finger handling is rebuilt; the Pilot stays the same object. A pointer taken earlier
// from GetManualPilot has to be fetched again.
void PinchController::OnDisable() {
    // Fingers lifted while the camera was off would otherwise stay down.
    if (pilot) manualPilot = std::make_unique<ManualPilot>(*pilot);
}

void PinchController::Update() {
    if (autopilot->IsOnAutopilot()) {
        autopilot->Step(GetEngine().Time().GameSeconds());
    } else {
        // Fingers still report to the ManualPilot during a flight, but it is not stepped until the
        // flight is over.
        manualPilot->Step();
    }
}

void PinchController::LateUpdate() {
    pilot->Smooth = !autopilot->IsOnAutopilot();
    pilot->UpdateCamera(GetEngine().Time().DeltaTime());
}

} // namespace coloring
