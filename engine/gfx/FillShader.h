#pragma once

#include "engine/gfx/Shader.h"

namespace engine::gfx {

// Replaces every pixel with the colour input "_Color" (no blending).
class FillShader : public Shader {
public:
    explicit FillShader(std::string name = "Fill");
    void Run(const PassContext& context, int pass, int y0, int y1) const override;
    std::unique_ptr<RowPass> PrepareRows(const PassContext& context, int pass) const override;
    bool KeepsCoverage(int) const override { return true; }
    bool ReplacesAll(const PassContext&, int) const override { return true; }

private:
    int color_;
};

} // namespace engine::gfx
