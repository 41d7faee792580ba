/*
 * Copies the main texture into the target inside a growing disc, for one region or for all. Run
 * turns the progress into a radius, narrows the given rows to those the disc can touch, and then
 * takes one of three routes: whole row pieces for all regions, region spans cut to the disc, or a
 * per-pixel comparison when sizes differ. The routes share rowRange, so the disc has the same edge
 * in each.
 */
#include "painting/FloodShader.h"

#include "engine/gfx/ColorSpanIndex.h"
#include "engine/gfx/ShaderProperty.h"
#include "painting/RegionSpans.h"
#include "painting/Utility.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace painting {

using namespace engine::gfx;

FloodShader::FloodShader(bool allRegions, std::string name)
    : Shader(std::move(name)), allRegions_(allRegions), maskTex_(ShaderProperty::ID("_MaskTex")), maskColor_(ShaderProperty::ID("_MaskColor")),
      focusCenter_(ShaderProperty::ID("_FocusCenter")), focusSize_(ShaderProperty::ID("_FocusSize")) {}

// The disc is computed from the full target size and not from y0 and y1, so separate bands of rows
// fit together.
void FloodShader::Run(const PassContext& context, int, int y0, int y1) const {
    const Texture& main = context.source;
    RenderTarget& dst = context.target;
    const Texture* mask = context.material.GetTexture(maskTex_);
    // Past this check the mask is known to exist unless all regions are painted; the later
    // dereferences rely on it.
    if (main.Empty() || (!allRegions_ && (!mask || mask->Empty()))) return;
    const int w = dst.Width(), h = dst.Height();
    const float progress = engine::Clamp01(context.material.GetFloat(focusSize_));
    if (progress <= 0) return;
    const engine::Vec4 center = context.material.GetVector(focusCenter_);
    const double cx = static_cast<double>(center.x) * w, cy = static_cast<double>(center.y) * h;
    // The farthest corner from the centre: at progress 1 the disc holds every pixel centre.
    const double fx = std::max(cx, w - cx), fy = std::max(cy, h - cy);
    // On a 200 x 100 target with the centre at (0.25, 0.5), cx = 50 and cy = 50, so fx = 150, fy =
    // 50 and the full radius is about 158.1.
    const double radius = progress * std::sqrt(fx * fx + fy * fy);
    const double r2 = radius * radius;
    // Pixel x is inside when |x + 0.5 - cx| < half on its row.
    auto rowRange = [&](int y, int& xa, int& xb) {
        const double dy = y + 0.5 - cy;
        const double rest = r2 - dy * dy;
        // xa and xb are left unset on this return, so callers must test the result before reading
        // them.
        if (rest <= 0) return false;
        const double half = std::sqrt(rest);
        // The range is half-open. With cx = 50 and half = 10 it is floor(39.5) + 1 = 40 to
        // ceil(59.5) = 60, so pixels 40 to 59. The floor plus one, rather than a ceil, leaves out
        // a pixel whose centre lies exactly on the edge.
        xa = std::max(0, static_cast<int>(std::floor(cx - half - 0.5)) + 1);
        xb = std::min(w, static_cast<int>(std::ceil(cx + half - 0.5)));
        return xa < xb;
    };
    // A slightly generous row range: cy = 50 and radius 10 give rows 39 to 60, and rowRange then
    // rejects 39 and 60.
    const int rowLo = std::max(y0, static_cast<int>(std::floor(cy - radius - 0.5)));
    const int rowHi = std::min(y1, static_cast<int>(std::ceil(cy + radius + 0.5)));
    if (rowLo >= rowHi) return;
    // The fast routes use target coordinates directly in the source and mask, so the sizes must be
    // equal.
    const bool sameSize = main.Width() == w && main.Height() == h && (allRegions_ || (mask->Width() == w && mask->Height() == h));

    if (sameSize && allRegions_) {
        for (int y = rowLo; y < rowHi; ++y) {
            int xa, xb;
            if (!rowRange(y, xa, xb)) continue;
            std::memcpy(dst.Row(y) + xa, main.Row(y) + xa, static_cast<std::size_t>(xb - xa) * sizeof(Pixel));
            dst.SetCovered(y, xa, xb);
        }
        return;
    }
    const engine::Color wanted = context.material.GetColor(maskColor_);
    if (sameSize) {
        const auto index = ColorSpanIndex::Of(*mask);
        std::vector<int> regions;
        index->FindNear(wanted, Utility::ComparisonAccuracy, regions);
        ForEachRegionSpan(*index, regions, rowLo, rowHi, [&](int y, int x0, int x1) {
            int xa, xb;
            if (!rowRange(y, xa, xb)) return;
            // Intersects the region span with the disc; an empty result must leave before the
            // length is turned into an unsigned size.
            xa = std::max(xa, x0);
            xb = std::min(xb, x1);
            if (xa >= xb) return;
            std::memcpy(dst.Row(y) + xa, main.Row(y) + xa, static_cast<std::size_t>(xb - xa) * sizeof(Pixel));
            dst.SetCovered(y, xa, xb);
        });
        return;
    }
    // Textures of other sizes than the target: per-pixel, nearest texel.
    const float limit = Utility::ComparisonAccuracy * 255.0f * Utility::ComparisonAccuracy * 255.0f;
    const NearestMap mainMap(main, w, h);
    std::vector<Pixel> mainRow(static_cast<std::size_t>(w)), maskRow(static_cast<std::size_t>(w));
    // The map needs some texture to be built from; with all regions and no mask the main one
    // stands in, and the map is then not read.
    const NearestMap maskMap(mask ? *mask : main, w, h);
    // Marks full rows, since matches are found pixel by pixel and may be scattered.
    dst.SetRowsCovered(rowLo, rowHi);
    for (int y = rowLo; y < rowHi; ++y) {
        int xa, xb;
        if (!rowRange(y, xa, xb)) continue;
        mainMap.GatherRow(main, y, mainRow.data());
        if (!allRegions_) maskMap.GatherRow(*mask, y, maskRow.data());
        Pixel* out = dst.Row(y);
        for (int x = xa; x < xb; ++x) {
            if (allRegions_ || ColorDistance2(maskRow[static_cast<std::size_t>(x)], wanted) < limit) out[x] = mainRow[static_cast<std::size_t>(x)];
        }
    }
}

} // namespace painting
