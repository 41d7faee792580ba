#pragma once

#include "engine/gfx/Shader.h"

namespace painting {

// Repaints many regions at once: pixels whose region colour in "_MaskTex"
// matches one of the 16 "_MaskColors" (transparent black marks an empty slot)
// take the colour of "_MainTex"; others stay unchanged.
class RegionBatchShader : public engine::gfx::Shader {
public:
    explicit RegionBatchShader(std::string name = "Batch");
    void Run(const engine::gfx::PassContext& context, int pass, int y0, int y1) const override;
    bool KeepsCoverage(int) const override { return true; }

private:
    int maskTex_, maskColors_;
};

} // namespace painting
