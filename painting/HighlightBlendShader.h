#pragma once

#include "engine/gfx/Shader.h"

namespace painting {

// The highlight layer under the paint. The picture ("_MainTex") shows in light
// grey; where the patterns "_PrevTex" and "_CurTex", mixed by "_Blend"
// (0 = previous, 1 = current), mark a highlight, the checker shade shows, tinted
// with the picture's colour when "_Colored" is 1, brightened by "_Glow" times the
// pulse "_GlowT" and with strength "_Alpha" (1 when unset).
class HighlightBlendShader : public engine::gfx::Shader {
public:
    explicit HighlightBlendShader(std::string name = "HighlightMix");
    void Run(const engine::gfx::PassContext& context, int pass, int y0, int y1) const override;
    std::unique_ptr<engine::gfx::RowPass> PrepareRows(const engine::gfx::PassContext& context, int pass) const override;
    // An opaque picture of the target's size gives every pixel an opaque colour.
    bool ReplacesAll(const engine::gfx::PassContext& context, int pass) const override;

private:
    int curTex_, prevTex_, blend_, alpha_, glow_, colored_, glowT_;
};

} // namespace painting
