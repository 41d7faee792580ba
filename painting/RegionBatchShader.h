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
    // Batch passes over the same picture and region map fuse: the regions of
    // all their colours are gathered first and painted in one sweep of rows.
    bool FusesWith(const engine::gfx::PassContext& previous, const engine::gfx::PassContext& next, int pass) const override;
    void RunFused(std::span<const engine::gfx::PassContext> passes, int pass, int y0, int y1) const override;
    bool KeepsCoverage(int) const override { return true; }

private:
    // The region map, when it and the picture have the target's size (the
    // pass then walks the map's spans), else null.
    const engine::gfx::Texture* SpanMask(const engine::gfx::PassContext& context) const;

    int maskTex_, maskColors_;
};

} // namespace painting
