/*
 * Writes the highlight pattern in two passes, one that zeroes rows and one that paints checker
 * cells over the wanted regions. The second pass gathers the non-empty colours, then finds their
 * pixels by precomputed spans when mask and target sizes agree, or by comparing pixel by pixel
 * when they differ. Both routes draw through the same paint lambda, so the pattern does not depend
 * on the route.
 */
#include "painting/CheckerboardShader.h"

#include "engine/gfx/ColorSpanIndex.h"
#include "engine/gfx/ShaderProperty.h"
#include "painting/RegionSpans.h"
#include "painting/Utility.h"

#include <algorithm>
#include <cstring>

namespace painting {

using namespace engine::gfx;

namespace {
// The shorter side holds about 48 cells: 1024 x 768 gives 768 / 48 = 16 pixels. The minimum of 4
// also keeps the divisions by the cell size valid on tiny targets.
int CellSize(int width, int height) { return std::max(4, std::min(width, height) / 48); }
} // namespace

CheckerboardShader::CheckerboardShader(std::string name) : Shader(std::move(name)), maskColors_(ShaderProperty::ID("_MaskColors")) {}

// With cells of 16, pixel (20, 5) lies in cell (1, 0), an odd sum, and gets 255; (20, 20) lies in
// (1, 1) and gets 190. Run's paint lambda repeats this rule, so change both together.
std::uint32_t CheckerboardShader::Shade(int x, int y, int width, int height) {
    const int cell = CellSize(width, height);
    return ((x / cell + y / cell) & 1) ? 255u : 190u;
}

void CheckerboardShader::Run(const PassContext& context, int pass, int y0, int y1) const {
    RenderTarget& dst = context.target;
    const int w = dst.Width(), h = dst.Height();
    if (pass == 0) {
        for (int y = y0; y < y1; ++y) std::memset(dst.Row(y), 0, static_cast<std::size_t>(w) * sizeof(Pixel));
        dst.SetRowsClear(y0, y1);
        return;
    }
    const Texture& mask = context.source;
    if (mask.Empty()) return;
    std::vector<engine::Color> wanted;
    for (const auto& c : context.material.GetColorArray(maskColors_)) {
        // Empty slots must go, or transparent black would be searched for as a region colour.
        if (!(c == engine::Color::Clear())) wanted.push_back(c);
    }
    if (wanted.empty()) return;
    const int cell = CellSize(w, h);
    auto paint = [&](int y, int x0, int x1) {
        Pixel* out = dst.Row(y);
        // The row's parity is fixed along a span; the XOR with the column's parity equals the
        // parity of their sum in Shade.
        const int rowParity = (y / cell) & 1;
        for (int x = x0; x < x1; ++x) {
            const std::uint32_t v = (((x / cell) & 1) ^ rowParity) ? 255u : 190u;
            out[x] = PackPixel(v, v, v, 255);
        }
        dst.SetCovered(y, x0, x1);
    };
    if (mask.Width() == w && mask.Height() == h) {
        const auto index = ColorSpanIndex::Of(mask);
        std::vector<int> regions;
        for (const auto& c : wanted) index->FindNear(c, Utility::ComparisonAccuracy, regions);
        ForEachRegionSpan(*index, regions, y0, y1, paint);
        return;
    }
    // Squared and scaled to 0-255 channels, so the loop compares squared distances and needs no
    // root.
    const float limit = Utility::ComparisonAccuracy * 255.0f * Utility::ComparisonAccuracy * 255.0f;
    const NearestMap maskMap(mask, w, h);
    dst.SetRowsCovered(y0, y1);
    std::vector<Pixel> maskRow(static_cast<std::size_t>(w));
    for (int y = y0; y < y1; ++y) {
        maskMap.GatherRow(mask, y, maskRow.data());
        for (int x = 0; x < w; ++x) {
            for (const auto& c : wanted) {
                if (ColorDistance2(maskRow[static_cast<std::size_t>(x)], c) < limit) {
                    paint(y, x, x + 1);
                    // One match is enough; a further one would write the same shade again.
                    break;
                }
            }
        }
    }
}

} // namespace painting
