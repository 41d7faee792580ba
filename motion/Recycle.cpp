/*
 * Wraps a row of sprites around the left edge of the camera's view. Enabling collects and sorts
 * the tiles, places them at their start positions and sums their widths. Late updates then carry
 * tiles from one end of the list to the other by that sum. The list order stands for the order on
 * screen, so each move changes both.
 */
#include "motion/Recycle.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/render/Camera2D.h"
#include "engine/render/SpriteRenderer.h"
#include "motion/CameraView.h"

#include <algorithm>

namespace motion {

engine::ui::Rect Recycle::Tile::Bounds() const {
    auto* r = renderer.Get();
    return r ? r->Bounds() : engine::ui::Rect();
}

void Recycle::Tile::Move(engine::Vec3 offset) const {
    if (transform) transform->transform.localPosition = transform->transform.localPosition + offset;
}

// Cuts off the fraction, so centres at 2.3 and 2.9 compare as equal.
int Recycle::Tile::GetX(const Tile& tile) { return static_cast<int>(tile.Bounds().Center().x); }

void Recycle::Report(const char* problem) {
    if (reported) return;
    reported = true;
    engine::Log::Host().error("Recycled row \"{}\": {}", GetNode().Name(), problem);
}

void Recycle::OnEnable() {
    tiles.clear();
    for (auto* r : GetNode().GetComponentsInChildren<engine::render::SpriteRenderer>(true)) {
        tiles.push_back(Tile{engine::Ref<engine::render::SpriteRenderer>(r), &r->GetNode()});
    }
    // Stable, so tiles with equal keys keep the order they were collected in. Sorting comes first
    // because the start positions are handed out by index.
    std::stable_sort(tiles.begin(), tiles.end(), [](const Tile& a, const Tile& b) { return Tile::GetX(a) < Tile::GetX(b); });
    if (m_positionsAtZero.size() > tiles.size()) Report("more start positions than tiles; the extra ones are ignored");
    for (std::size_t i = 0; i < m_positionsAtZero.size() && i < tiles.size(); ++i) tiles[i].transform->transform.localPosition = m_positionsAtZero[i];
    totalWidth = 0;
    // The sum matches the row's span only if the tiles touch without gaps or overlaps. It is not
    // measured again until the next enable.
    for (const auto& tile : tiles) totalWidth += tile.Bounds().width;
}

void Recycle::LateUpdate() {
    auto* camera = Camera();
    if (!camera || tiles.empty()) return;
    // A row without width would wrap for ever.
    if (!(totalWidth > 0)) {
        Report("the row has no width; it is not wrapped");
        return;
    }
    const float left = CameraView(*camera).Min().x;
    for (int wraps = 0; left < tiles.front().Left(); ++wraps) {
        if (wraps >= MAX_WRAPS) return Report("the camera moved further than the row can follow in one frame");
        Tile tile = tiles.back();
        tiles.pop_back();
        tile.Move({-totalWidth, 0, 0});
        tiles.insert(tiles.begin(), tile);
    }
    // Runs after the loop above, so it tests the tile that is first by then.
    for (int wraps = 0; left > tiles.front().Right(); ++wraps) {
        if (wraps >= MAX_WRAPS) return Report("the camera moved further than the row can follow in one frame");
        Tile tile = tiles.front();
        tiles.erase(tiles.begin());
        tile.Move({totalWidth, 0, 0});
        tiles.push_back(tile);
    }
}

} // namespace motion
