/*
 * Turns raw pointer presses into a single report to the collector. Awake registers the star and
 * subscribes to input, OnPointer filters the presses, and Collect informs the collector before
 * raising m_onCollect. The collected and hidden flags are only ever set, so neither state is
 * undone.
 */
#include "meta/StarComponent.h"

#include "engine/core/Errors.h"
#include "engine/di/Container.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera2D.h"
#include "engine/ui/EventSystem.h"
#include "meta/ICollector.h"
#include "meta/StarSprite.h"

#include <cmath>

namespace meta {

void StarComponent::Inject(const engine::Container& container) {
    manager = container.ResolveRef<ICollector>();
}

void StarComponent::Awake() {
    if (auto* collector = manager.Get()) {
        registered = true;
        collector->Register(*this);
    }
    pointer = engine::InputSystem::Of(GetEngine()).PointerInput.Subscribe([this](const engine::RawPointerEvent& e) { OnPointer(e); });
}

void StarComponent::OnDestroy() {
    pointer.Reset();
    // Unregisters only if Awake got as far as registering and the collector still exists.
    if (auto* collector = manager.Get(); collector && registered) collector->Unregister(*this);
}

void StarComponent::OnPointer(const engine::RawPointerEvent& event) {
    if (event.kind != engine::RawPointerEvent::Kind::Press) return;
    // Input comes from the engine, not through the node, so an inactive star has to turn presses
    // away itself.
    if (collected || hidden || !GetNode().ActiveInHierarchy()) return;
    if (!HitsScreenPoint(event.position)) return;
    // A button or panel over the star takes the tap.
    if (auto* events = engine::ui::EventSystem::Find(GetEngine()); events && events->Raycast(event.position)) return;
    Collect();
}

engine::Vec2 StarComponent::ScreenPoint() const {
    auto* camera = engine::render::Camera2D::Main(GetEngine());
    // Without a camera this returns a default point, which callers cannot tell from a real one.
    if (!camera) return {};
    return camera->WorldToScreenPoint(GetNode().WorldPosition().XY());
}

bool StarComponent::HitsScreenPoint(engine::Vec2 screenPoint) const {
    auto* camera = engine::render::Camera2D::Main(GetEngine());
    if (!camera) return false;
    const engine::Vec2 world = camera->ScreenToWorldPoint(screenPoint);
    const engine::Vec2 d = world - GetNode().WorldPosition().XY();
    // Measured in world units, so the camera's zoom does not change the radius: with 0.5, a press
    // off by (0.3, 0.4) is exactly 0.5 away and still counts.
    return d.Length() <= m_touchRadius;
}

void StarComponent::Collect() {
    if (collected) return;
    auto* collector = manager.Get();
    if (!collector) throw engine::InvalidOperationError("A star was collected without a collector");
    collector->Collected(*this);
    // Set only after the collector returns, so a throw there leaves the star collectable. During
    // that call IsCollected still reads false.
    collected = true;
    m_onCollect.Raise();
}

void StarComponent::Hide() {
    // A timeline that switches the object on again must not bring the star back:
    // its picture stays off and taps stay ignored.
    hidden = true;
    GetNode().SetActive(false);
    if (auto* sprite = GetNode().GetComponent<StarSprite>()) sprite->SetEnabled(false);
}

} // namespace meta
