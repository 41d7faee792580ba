#pragma once

#include "coloring/ElasticitySettings.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Rect.h"

namespace engine::ui {
class RectTransform;
}

namespace coloring {

// The state and maths of the coloring camera. The picture is a rectangle in a
// fixed viewport: zoom changes its size (scale 1 is its size at rest), pan its
// local position. Targets are approached smoothly, or applied directly while
// the autopilot flies.
class Pilot {
public:
    static constexpr engine::Vec2 Half{0.5f, 0.5f};

    Pilot(engine::Ref<engine::ui::RectTransform> transform, engine::ui::Rect scrollRect, float minScale, float maxScale,
          ElasticitySettings elasticity);

    // The displayed scale was set.
    engine::Event<> ScaleUpdated;

    float TargetScale = 1;
    engine::Vec2 TargetPosition{};
    bool Smooth = true;

    float StartScale() const { return startScale; }
    engine::Vec2 StartPosition() const { return startPosition; }
    float MinScale() const { return minScale; }
    float MaxScale() const { return maxScale; }
    float CurrentScale() const;
    engine::Vec2 CurrentPosition() const;
    const engine::ui::Rect& ScrollRect() const { return scrollRect; }

    // A new size at rest, for a page of another shape; the camera then rests.
    void SetStartingSize(engine::Vec2 size);

    void UpdateCamera(float deltaTime);
    void Repose();

    void SetPositionElastic(engine::Vec2 p);
    float SetScaleElastic(float s);
    // Keeps the page point under the anchor (a screen point) in place.
    float SetScaleElastic(float s, engine::Vec2 anchor);
    void CompensateScale(float from, float to, engine::Vec2 anchor);
    // At the end of a gesture: within the limits of the scale the camera is going to, so a
    // picture zoomed out while its size is still catching up does not come to rest off-centre.
    void ClampPosition() { TargetPosition = ClampPosition(TargetPosition, TargetScale); }
    engine::Vec2 ClampPosition(engine::Vec2 p) const;
    engine::Vec2 ClampPosition(engine::Vec2 p, float scale) const;
    void ClampScale() { TargetScale = ClampScale(TargetScale); }
    float ClampScale(float s) const;
    engine::Vec2 NormalToLocal(engine::Vec2 normal, float scale) const;
    // A screen-space vector in the picture's local units.
    engine::Vec2 ScaleVector(engine::Vec2 v) const;

private:
    engine::ui::Rect RectAt(engine::Vec2 position, engine::Vec2 size) const;
    void SetSize(float scale);

    engine::Ref<engine::ui::RectTransform> transform;
    float minScale;
    float maxScale;
    engine::ui::Rect scrollRect;
    engine::Vec2 startingSizeDelta;
    float startingWidth;
    ElasticitySettings elasticity;
    engine::Vec2 smoothVelocity{};
    float smoothScaleVelocity = 0;
    float startScale = 1;
    engine::Vec2 startPosition{};
};

} // namespace coloring
