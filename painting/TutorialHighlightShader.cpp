#include "painting/TutorialHighlightShader.h"

#include "engine/gfx/ShaderProperty.h"

#include <algorithm>

namespace painting {

using namespace engine::gfx;

TutorialHighlightShader::TutorialHighlightShader(std::string name)
    : Shader(std::move(name)), prevTex_(ShaderProperty::ID("_PrevTex")), colorTex_(ShaderProperty::ID("_ColorTex")),
      blend_(ShaderProperty::ID("_Blend")) {}

void TutorialHighlightShader::Run(const PassContext& context, int, int y0, int y1) const {
    const Texture& cur = context.source;
    RenderTarget& dst = context.target;
    const Texture* prev = context.material.GetTexture(prevTex_);
    const Texture* picture = context.material.GetTexture(colorTex_);
    if (!picture || picture->Empty()) return;
    const std::uint32_t blend = static_cast<std::uint32_t>(engine::Clamp01(context.material.GetFloat(blend_)) * 256.0f + 0.5f);
    const int w = dst.Width(), h = dst.Height();
    auto rowOf = [&](const Texture* t, int y, int slot) -> const Pixel* {
        if (!t || t->Empty()) return ZeroRow(w);
        if (t->Width() == w && t->Height() == h) return t->Row(y);
        Pixel* buffer = ScratchRow(slot, w);
        NearestMap(*t, w, h).GatherRow(*t, y, buffer);
        return buffer;
    };
    for (int y = y0; y < y1; ++y) {
        const Pixel* c = rowOf(&cur, y, 0);
        const Pixel* p = rowOf(prev, y, 1);
        const Pixel* pic = nullptr;
        Pixel* out = dst.Row(y);
        for (int x = 0; x < w; x += 4) {
            const int count = std::min(4, w - x);
            std::uint32_t marks = 0;
            for (int k = 0; k < count; ++k) marks |= c[x + k] | p[x + k];
            if ((marks >> 24) == 0) continue;
            if (!pic) pic = rowOf(picture, y, 2);
            for (int k = x; k < x + count; ++k) {
                const std::uint32_t hw = (PixelA(p[k]) * (256 - blend) + PixelA(c[k]) * blend) >> 8;
                const std::uint32_t a = (hw * PixelA(pic[k])) >> 9;
                if (a != 0) out[k] = BlendOver(pic[k], out[k], a);
            }
        }
    }
}

} // namespace painting
