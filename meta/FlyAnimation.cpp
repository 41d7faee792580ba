/*
 * Flies a star to a counter slot by interpolating in canvas coordinates and converting each point
 * back to world space. Awake hands the animation to the collect animator and subscribes to level
 * starts, which reset the count of collected stars. Each flight picks its slot from that count and
 * raises it, then hides the star at the end and runs the callback.
 */
#include "meta/FlyAnimation.h"

#include "progress/ILevelState.h"
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/di/Container.h"
#include "engine/render/Camera2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "meta/CollectAnimator.h"
#include "meta/ICollection.h"
#include "meta/StarComponent.h"

#include <algorithm>
#include <cmath>

namespace meta {

void FlyAnimation::Inject(const engine::Container& container) {
    levelState = container.Resolve<app::ILevelState>();
    collection = container.ResolveRef<ICollection>();
}

void FlyAnimation::Awake() {
    if (auto* animator = m_collectAnimator.Get()) {
        // The animator keeps this function, so it holds a Ref instead of a bare this. If the
        // component is gone, the callback still runs and the caller is not left waiting.
        engine::Ref<FlyAnimation> self(this);
        animator->RegisterFlyAnimation([self](StarComponent& star, std::function<void()> callback) {
            if (auto* fly = self.Get()) {
                fly->Animate(star, std::move(callback));
            } else if (callback) {
                callback();
            }
        });
    }
    levelStarted = levelState->LevelStarted().Subscribe([this] {
        // With two stars already collected the count is 2, so the next one flies to the slot at
        // index 2.
        currentStarsCollected = StarFlagsUtility::Count(collection->GetCollectablesOnLevel(levelState->CurrentLevelID()).StarsCollected);
    });
}

void FlyAnimation::Animate(StarComponent& star, std::function<void()> callback) {
    StartRoutine(Fly(engine::Ref<StarComponent>(&star), std::move(callback)));
}

engine::Routine FlyAnimation::Fly(engine::Ref<StarComponent> star, std::function<void()> callback) {
    auto* canvas = m_canvas.Get();
    auto* camera = engine::render::Camera2D::Main(GetEngine());
    if (!star || !canvas || !camera) {
        // Without a star, canvas or camera there is no path to fly, but the caller still gets its
        // callback.
        if (callback) callback();
        co_return;
    }
    const engine::Vec2 canvasSize = canvas->ScreenSize();
    engine::Node& node = star->GetNode();
    const engine::Vec2 start = camera->WorldToViewportPoint(node.WorldPosition().XY());
    // Viewport points are fractions of the screen: x 0.25 on a canvas 1920 wide gives 480.
    const engine::Vec2 startPoint{start.x * canvasSize.x, start.y * canvasSize.y};
    // More stars than slots can only come from outside collecting again; they aim at the last slot.
    const int slot = std::clamp(currentStarsCollected, 0, 2);
    // Raised before the first wait, so a second star sent off during this flight sees the higher
    // count.
    ++currentStarsCollected;
    auto* endRect = m_endPositions[slot].Get();
    // An unassigned slot makes the star turn and shrink where it stands.
    const engine::Vec2 endPoint = endRect ? endRect->WorldPosition() : startPoint;
    const float startRotation = node.transform.localRotation;
    const engine::Vec3 startScale = node.transform.localScale;
    const float s = m_endScale / 1.2f;
    const engine::Vec3 endScale{s, s, s};
    const double duration = m_flyTime;
    const double startTime = GetEngine().Time().GameSeconds();

    auto place = [&](engine::Vec2 canvasPoint) {
        const engine::Vec2 world = camera->ViewportToWorldPoint({canvasPoint.x / canvasSize.x, canvasPoint.y / canvasSize.y});
        node.SetWorldPosition({world.x, world.y, 0});
    };
    while (true) {
        co_await engine::NextFrame();
        // The star can vanish between frames, so it is checked after each wait and before node is
        // touched.
        if (!star || !engine::render::Camera2D::Main(GetEngine())) break;
        // place captures camera by reference, so this assignment also changes the camera it
        // converts with.
        camera = engine::render::Camera2D::Main(GetEngine());
        const double elapsed = GetEngine().Time().GameSeconds() - startTime;
        // Leaving here also keeps a fly time of zero away from the division below.
        if (elapsed >= duration) break;
        const float tau = static_cast<float>(elapsed / duration);
        // At tau 0.25 the star has covered half of the way in x but only a sixteenth in y.
        place({engine::Lerp(startPoint.x, endPoint.x, std::sqrt(tau)), engine::Lerp(startPoint.y, endPoint.y, tau * tau)});
        node.transform.localRotation = engine::Lerp(startRotation, 0.0f, tau);
        node.transform.localScale = engine::Lerp(startScale, endScale, tau);
    }
    if (star) {
        // The last step in the loop falls short of tau 1, so the exact end values are set here.
        place(endPoint);
        node.transform.localRotation = 0;
        node.transform.localScale = endScale;
        star->Hide();
    }
    if (callback) callback();
    co_await engine::WaitSeconds(m_waitTime);
}

void FlyAnimation::OnDestroy() {
    // The level start handler captures this directly, so it must not outlive the component.
    levelStarted.Reset();
}

} // namespace meta
