#pragma once

#include "engine/gfx/Shader.h"

namespace painting {

// The tutorial variant of the highlight: where the patterns ("_MainTex" the
// current one, "_PrevTex" the previous, mixed by "_Blend") mark a highlight, the
// picture "_ColorTex" shows at half strength, hinting at the colour to use.
// Elsewhere the destination is unchanged.
class TutorialHighlightShader : public engine::gfx::Shader {
public:
    explicit TutorialHighlightShader(std::string name = "TutorialHighlight");
    void Run(const engine::gfx::PassContext& context, int pass, int y0, int y1) const override;
    // Every size of pattern and picture has a row form.
    std::unique_ptr<engine::gfx::RowPass> PrepareRows(const engine::gfx::PassContext& context, int pass) const override;

private:
    int prevTex_, colorTex_, blend_;
};

} // namespace painting
