/*
 * Slides a row of sprite tiles against the camera and wraps it round as its end tiles leave the
 * view. The tiles are collected from the child nodes, and their list must stay in left-to-right
 * order, because the width and the wrap tests read only its first and last entries. Shifting comes
 * before wrapping, so the wrap tests see the tiles where they will be drawn. The stored camera
 * position is replaced last, since wrapping still needs the old one to find the direction.
 */
#include "motion/ParallaxLoop.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/render/Camera2D.h"
#include "engine/render/SpriteRenderer.h"
#include "motion/CameraView.h"

#include <cmath>

namespace motion {

engine::ui::Rect ParallaxLoop::Tile::Bounds() const {
    auto* r = renderer.Get();
    return r ? r->Bounds() : engine::ui::Rect();
}

// At depth 4, a camera move of 8 to the right moves the tile 2 to the left.
void ParallaxLoop::Tile::Shift(engine::Vec3 cameraMove, float depth) const {
    if (transform) transform->SetWorldPosition(transform->WorldPosition() - cameraMove * (1 / depth));
}

void ParallaxLoop::Tile::Move(engine::Vec3 offset) const {
    if (transform) transform->SetWorldPosition(transform->WorldPosition() + offset);
}

engine::render::Camera2D* ParallaxLoop::TargetCamera() const { return m_targetCamera.Get(); }

bool ParallaxLoop::Report(const char* problem) {
    if (!reported) {
        reported = true;
        engine::Log::Host().error("Endless row \"{}\": {}", GetNode().Name(), problem);
    }
    return false;
}

void ParallaxLoop::Collect() {
    tiles.clear();
    for (const auto& child : GetNode().Children()) {
        if (auto* r = child->GetComponent<engine::render::SpriteRenderer>()) tiles.push_back(Tile{engine::Ref<engine::render::SpriteRenderer>(r), child.get()});
    }
    auto* camera = TargetCamera();
    hasCamera = camera != nullptr;
    // Starts the movement at zero; otherwise the first frame would shift the row by the camera's
    // whole distance from the origin.
    if (camera) previousCameraPosition = camera->GetNode().WorldPosition();
}

void ParallaxLoop::OnEnable() { Collect(); }

void ParallaxLoop::LateUpdate() {
    auto* camera = TargetCamera();
    // Collects again in each frame until a camera has been found, so a camera assigned late causes
    // no jump.
    if (!hasCamera) Collect();
    if (!camera) return;
    const engine::Vec3 c = camera->GetNode().WorldPosition();
    const engine::Vec3 move = c - previousCameraPosition;
    if (m_shift) Shift(move);
    if (m_cycle) Cycle(c);
    previousCameraPosition = c;
}

void ParallaxLoop::Shift(engine::Vec3 move) {
    // A depth of 0 would divide by zero: the row stands still instead.
    if (m_depth == 0 || !std::isfinite(m_depth)) {
        Report("the depth must not be 0; the row does not shift");
        return;
    }
    for (const auto& tile : tiles) tile.Shift(move, m_depth);
}

float ParallaxLoop::TotalWidth() const { return tiles.back().Bounds().Max().x - tiles.front().Bounds().Min().x; }

void ParallaxLoop::Cycle(engine::Vec3 c) {
    if (tiles.empty()) {
        // Collecting also sets the previous camera position to the current one, so the direction
        // below is 0 and this frame wraps only with m_forceUpdate.
        Collect();
        if (tiles.empty()) return;
    }
    auto* camera = TargetCamera();
    const engine::ui::Rect view = CameraView(*camera);
    const float dx = c.x - previousCameraPosition.x;
    int direction = dx > 0 ? 1 : (dx < 0 ? -1 : 0);
    if (direction == 0) {
        if (!m_forceUpdate) return;
        direction = previousDirection;
    } else {
        previousDirection = direction;
    }
    // The pass that refills the side the camera travels towards runs last, so its result stands if
    // both passes move tiles.
    if (direction > 0) {
        CycleLeft(view);
        CycleRight(view);
    } else if (direction < 0) {
        CycleRight(view);
        CycleLeft(view);
    }
}

void ParallaxLoop::CycleLeft(const engine::ui::Rect& view) {
    // With tiles at 0-10, 10-20 and 20-30 and a view ending at 18, the last tile moves by -30 to
    // -10-0.
    for (int wraps = 0; tiles.back().Bounds().Min().x > view.Max().x; ++wraps) {
        const float width = TotalWidth();
        // A row without width would wrap for ever.
        if (!(width > 0) || wraps >= MAX_WRAPS) {
            Report(width > 0 ? "the camera moved further than the row can follow in one frame" : "the row has no width; it is not wrapped");
            return;
        }
        Tile tile = tiles.back();
        tiles.pop_back();
        tile.Move({-width, 0, 0});
        // Keeps the child order equal to the list order, which a later Collect relies on.
        if (tile.transform) tile.transform->SetSiblingIndex(0);
        tiles.insert(tiles.begin(), tile);
    }
}

// Mirror of CycleLeft: the first tile goes to the right end once it lies wholly left of the view.
void ParallaxLoop::CycleRight(const engine::ui::Rect& view) {
    for (int wraps = 0; tiles.front().Bounds().Max().x < view.Min().x; ++wraps) {
        const float width = TotalWidth();
        if (!(width > 0) || wraps >= MAX_WRAPS) {
            Report(width > 0 ? "the camera moved further than the row can follow in one frame" : "the row has no width; it is not wrapped");
            return;
        }
        Tile tile = tiles.front();
        tiles.erase(tiles.begin());
        tile.Move({width, 0, 0});
        if (tile.transform) tile.transform->SetSiblingIndex(static_cast<int>(GetNode().Children().size()));
        tiles.push_back(tile);
    }
}

} // namespace motion
