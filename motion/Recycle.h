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

// A row of tiles (every sprite under the component) that wraps around the
// camera view's left edge, so the row goes on as the camera travels.
class Recycle : public engine::Component {
public:
    // Local start positions of the tiles, left to right; at most one per tile.
    std::vector<engine::Vec3> m_positionsAtZero;
    engine::Ref<engine::render::Camera2D> m_targetCamera;

    struct Tile {
        engine::Ref<engine::render::SpriteRenderer> renderer;
        engine::Node* transform = nullptr;

        engine::ui::Rect Bounds() const;
        float Left() const { return Bounds().Min().x; }
        float Right() const { return Bounds().Max().x; }
        void Move(engine::Vec3 offset) const;
        static int GetX(const Tile& tile);
    };

    engine::render::Camera2D* Camera() const { return m_targetCamera.Get(); }
    const std::vector<Tile>& Tiles() const { return tiles; }
    float TotalWidth() const { return totalWidth; }

    static constexpr int MAX_WRAPS = 256;

protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    void Report(const char* problem);

    std::vector<Tile> tiles;
    float totalWidth = 0;
    bool reported = false;
};

} // namespace motion
