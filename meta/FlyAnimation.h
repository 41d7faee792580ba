#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"

#include <array>
#include <functional>
#include <memory>

namespace app {
class ILevelState;
}
namespace engine::ui {
class Canvas;
class RectTransform;
} // namespace engine::ui

namespace meta {

class CollectAnimator;
class ICollection;
class StarComponent;

// Flies a dropped star from the level to its slot in the star counter: fast
// sideways at first, falling in late, shrinking on the way.
class FlyAnimation : public engine::Component {
public:
    engine::Ref<engine::ui::Canvas> m_canvas;
    engine::Ref<CollectAnimator> m_collectAnimator;
    float m_flyTime = 0.75f;
    float m_waitTime = 0.2f;
    std::array<engine::Ref<engine::ui::RectTransform>, 3> m_endPositions;
    float m_endScale = 0.5f;

    void Inject(const engine::Container& container) override;
    void Animate(StarComponent& star, std::function<void()> callback);
    int CurrentStarsCollected() const { return currentStarsCollected; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine Fly(engine::Ref<StarComponent> star, std::function<void()> callback);

    std::shared_ptr<app::ILevelState> levelState;
    engine::Ref<ICollection> collection;
    int currentStarsCollected = 0;
    engine::Subscription levelStarted;
};

} // namespace meta
