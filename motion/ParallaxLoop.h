#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Rect.h"

#include <vector>

namespace engine {
class Node;
}
namespace engine::render {
class Camera2D;
class SpriteRenderer;
} // namespace engine::render

namespace motion {

// An endless row of sprite tiles (the component's direct children, left to
// right): the row shifts against the camera by 1 / depth of its movement, and
// a tile that leaves the view on one side is moved to the other end.
class ParallaxLoop : public engine::Component {
public:
    engine::Ref<engine::render::Camera2D> m_targetCamera;
    float m_depth = 1;
    bool m_shift = true;
    bool m_cycle = true;
    // Keep wrapping in the last direction while the camera stands still.
    bool m_forceUpdate = false;

    struct Tile {
        engine::Ref<engine::render::SpriteRenderer> renderer;
        engine::Node* transform = nullptr;

        engine::ui::Rect Bounds() const;
        void Shift(engine::Vec3 cameraMove, float depth) const;
        void Move(engine::Vec3 offset) const;
    };

    engine::render::Camera2D* TargetCamera() const;
    const std::vector<Tile>& Tiles() const { return tiles; }

    // A camera jump wraps at most this many tiles in one frame.
    static constexpr int MAX_WRAPS = 256;

protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    void Collect();
    void Shift(engine::Vec3 move);
    void Cycle(engine::Vec3 c);
    void CycleLeft(const engine::ui::Rect& view);
    void CycleRight(const engine::ui::Rect& view);
    float TotalWidth() const;
    bool Report(const char* problem);

    std::vector<Tile> tiles;
    bool hasCamera = false;
    engine::Vec3 previousCameraPosition{};
    int previousDirection = 1;
    bool reported = false;
};

} // namespace motion
