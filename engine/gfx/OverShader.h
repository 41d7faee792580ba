#pragma once

#include "engine/gfx/Shader.h"

namespace engine::gfx {

// Draws the source over the destination by its alpha (ordinary alpha blending).
class OverShader : public Shader {
public:
    explicit OverShader(std::string name = "Over") : Shader(std::move(name)) {}
    void Run(const PassContext& context, int pass, int y0, int y1) const override;
    std::unique_ptr<RowPass> PrepareRows(const PassContext& context, int pass) const override;
};

} // namespace engine::gfx
