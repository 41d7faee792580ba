#pragma once

#include "engine/gfx/Shader.h"

namespace painting {

// The highlight pattern. Pass 0 writes the clean state (nothing highlighted,
// all zero) over the whole target; pass 1 writes a checkerboard on the pixels
// whose region colour in "_MainTex" matches one of the 32 "_MaskColors"
// (transparent black marks an empty slot). A highlighted pixel has alpha 255
// and the checker shade in its colour channels.
class CheckerboardShader : public engine::gfx::Shader {
public:
    explicit CheckerboardShader(std::string name = "HighlightCheckerboard");
    int PassCount() const override { return 2; }
    void Run(const engine::gfx::PassContext& context, int pass, int y0, int y1) const override;
    bool KeepsCoverage(int) const override { return true; }

    // The checker shade at a pixel of a target of that size.
    static std::uint32_t Shade(int x, int y, int width, int height);

private:
    int maskColors_;
};

} // namespace painting
