#include "painting/HighlightBlendShader.h"

#include "engine/gfx/ShaderProperty.h"
#include "painting/GreyPicture.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace painting {

using namespace engine::gfx;

HighlightBlendShader::HighlightBlendShader(std::string name)
    : Shader(std::move(name)), curTex_(ShaderProperty::ID("_CurTex")), prevTex_(ShaderProperty::ID("_PrevTex")), blend_(ShaderProperty::ID("_Blend")),
      alpha_(ShaderProperty::ID("_Alpha")), glow_(ShaderProperty::ID("_Glow")), colored_(ShaderProperty::ID("_Colored")),
      glowT_(ShaderProperty::ID("_GlowT")) {}

namespace {

struct Style {
    std::uint32_t blend;  // 0..256
    std::uint32_t alpha;  // 0..256
    std::uint32_t glowAdd; // 0..80
    bool colored;
};

inline std::uint32_t Channel(std::uint32_t grey, std::uint32_t highlight, std::uint32_t weight) {
    // grey + (highlight - grey) * weight / 256, in unsigned arithmetic.
    return (grey * (256 - weight) + highlight * weight) >> 8;
}

void BlendRow(Pixel* dst, const Pixel* main, const Pixel* grey, const Pixel* cur, const Pixel* prev, int n, const Style& s) {
    int i = 0;
    for (; i < n; i += 4) {
        const int count = std::min(4, n - i);
        std::uint32_t marks = 0;
        for (int k = 0; k < count; ++k) marks |= cur[i + k] | prev[i + k];
        if ((marks >> 24) == 0) {
            BlendOverRow(dst + i, grey + i, count);
            continue;
        }
        for (int k = i; k < i + count; ++k) {
            const Pixel c = cur[k], p = prev[k], m = main[k], g = grey[k];
            const std::uint32_t hw = (PixelA(p) * (256 - s.blend) + PixelA(c) * s.blend) >> 8;
            Pixel out = g;
            if (hw != 0) {
                const std::uint32_t shade = std::max(PixelR(c), PixelR(p));
                const std::uint32_t weight = (hw * s.alpha) >> 8;
                std::uint32_t hr = shade, hg = shade, hb = shade;
                if (s.colored) {
                    hr = (PixelR(m) * shade) >> 8;
                    hg = (PixelG(m) * shade) >> 8;
                    hb = (PixelB(m) * shade) >> 8;
                }
                hr = std::min(255u, hr + s.glowAdd);
                hg = std::min(255u, hg + s.glowAdd);
                hb = std::min(255u, hb + s.glowAdd);
                const std::uint32_t gv = PixelR(g);
                out = PackPixel(Channel(gv, hr, weight), Channel(gv, hg, weight), Channel(gv, hb, weight), PixelA(m));
            }
            const std::uint32_t a = PixelA(out);
            if (a == 255) dst[k] = out;
            else if (a != 0) dst[k] = BlendOver(out, dst[k], a);
        }
    }
}

} // namespace

void HighlightBlendShader::Run(const PassContext& context, int, int y0, int y1) const {
    const Texture& main = context.source;
    RenderTarget& dst = context.target;
    const Texture* cur = context.material.GetTexture(curTex_);
    const Texture* prev = context.material.GetTexture(prevTex_);
    if (main.Empty()) return;
    const auto& m = context.material;
    Style style;
    style.blend = static_cast<std::uint32_t>(engine::Clamp01(m.GetFloat(blend_)) * 256.0f + 0.5f);
    style.alpha = static_cast<std::uint32_t>(engine::Clamp01(m.GetFloat(alpha_, 1.0f)) * 256.0f + 0.5f);
    style.glowAdd = static_cast<std::uint32_t>(engine::Clamp01(m.GetFloat(glow_)) * engine::Clamp01(m.GetFloat(glowT_)) * 80.0f + 0.5f);
    style.colored = m.GetFloat(colored_) >= 0.5f;
    const int w = dst.Width(), h = dst.Height();
    const Pixel* blank = ZeroRow(w);
    auto sized = [&](const Texture* t) { return t && !t->Empty() && t->Width() == w && t->Height() == h; };
    if (main.Width() == w && main.Height() == h) {
        const auto grey = GreyPicture::Of(main);
        for (int y = y0; y < y1; ++y)
            BlendRow(dst.Row(y), main.Row(y), grey->Row(y), sized(cur) ? cur->Row(y) : blank, sized(prev) ? prev->Row(y) : blank, w,
                     style);
        return;
    }
    // Other sizes: gather nearest texels into rows first.
    const NearestMap mainMap(main, w, h);
    std::vector<Pixel> mainRow(static_cast<std::size_t>(w)), greyRow(static_cast<std::size_t>(w)), curRow(blank, blank + w), prevRow(blank, blank + w);
    for (int y = y0; y < y1; ++y) {
        mainMap.GatherRow(main, y, mainRow.data());
        for (int x = 0; x < w; ++x) greyRow[static_cast<std::size_t>(x)] = GreyPicture::Grey(mainRow[static_cast<std::size_t>(x)]);
        if (cur && !cur->Empty()) NearestMap(*cur, w, h).GatherRow(*cur, y, curRow.data());
        if (prev && !prev->Empty()) NearestMap(*prev, w, h).GatherRow(*prev, y, prevRow.data());
        BlendRow(dst.Row(y), mainRow.data(), greyRow.data(), curRow.data(), prevRow.data(), w, style);
    }
}

} // namespace painting
