#include "painting/RegionBatchShader.h"

#include "engine/gfx/ColorSpanIndex.h"
#include "engine/gfx/ShaderProperty.h"
#include "painting/RegionSpans.h"
#include "painting/Utility.h"

#include <cstring>

namespace painting {

using namespace engine::gfx;

RegionBatchShader::RegionBatchShader(std::string name)
    : Shader(std::move(name)), maskTex_(ShaderProperty::ID("_MaskTex")), maskColors_(ShaderProperty::ID("_MaskColors")) {}

void RegionBatchShader::Run(const PassContext& context, int, int y0, int y1) const {
    const Texture& main = context.source;
    RenderTarget& dst = context.target;
    const Texture* mask = context.material.GetTexture(maskTex_);
    if (main.Empty() || !mask || mask->Empty()) return;
    std::vector<engine::Color> wanted;
    for (const auto& c : context.material.GetColorArray(maskColors_)) {
        if (!(c == engine::Color::Clear())) wanted.push_back(c);
    }
    if (wanted.empty()) return;
    const int w = dst.Width(), h = dst.Height();
    if (main.Width() == w && main.Height() == h && mask->Width() == w && mask->Height() == h) {
        const auto index = ColorSpanIndex::Of(*mask);
        std::vector<int> regions;
        for (const auto& c : wanted) index->FindNear(c, Utility::ComparisonAccuracy, regions);
        ForEachRegionSpan(*index, regions, y0, y1, [&](int y, int x0, int x1) {
            std::memcpy(dst.Row(y) + x0, main.Row(y) + x0, static_cast<std::size_t>(x1 - x0) * sizeof(Pixel));
            dst.SetCovered(y, x0, x1);
        });
        return;
    }
    const float limit = Utility::ComparisonAccuracy * 255.0f * Utility::ComparisonAccuracy * 255.0f;
    const NearestMap mainMap(main, w, h), maskMap(*mask, w, h);
    dst.SetRowsCovered(y0, y1);
    std::vector<Pixel> mainRow(static_cast<std::size_t>(w)), maskRow(static_cast<std::size_t>(w));
    for (int y = y0; y < y1; ++y) {
        mainMap.GatherRow(main, y, mainRow.data());
        maskMap.GatherRow(*mask, y, maskRow.data());
        Pixel* out = dst.Row(y);
        for (int x = 0; x < w; ++x) {
            for (const auto& c : wanted) {
                if (ColorDistance2(maskRow[static_cast<std::size_t>(x)], c) < limit) {
                    out[x] = mainRow[static_cast<std::size_t>(x)];
                    break;
                }
            }
        }
    }
}

} // namespace painting
