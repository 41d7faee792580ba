#pragma once

#include "engine/gfx/Shader.h"

namespace painting {

// The flood of the paint brush: inside a disc centred on "_FocusCenter" whose
// radius grows with "_FocusSize" (empty at 0, the whole page from any centre at
// 1), the pixels of the region "_MaskColor" of "_MaskTex" (or, for the
// all-regions variant, every pixel) take the colour of "_MainTex". Other pixels
// stay unchanged. The pass walks only the region's precomputed spans.
class FloodShader : public engine::gfx::Shader {
public:
    FloodShader(bool allRegions, std::string name);
    void Run(const engine::gfx::PassContext& context, int pass, int y0, int y1) const override;
    bool KeepsCoverage(int) const override { return true; }

private:
    bool allRegions_;
    int maskTex_, maskColor_, focusCenter_, focusSize_;
};

} // namespace painting
