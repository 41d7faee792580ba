#include "engine/gfx/FillShader.h"

#include "engine/gfx/ShaderProperty.h"

namespace engine::gfx {

FillShader::FillShader(std::string name) : Shader(std::move(name)), color_(ShaderProperty::ID("_Color")) {}

void FillShader::Run(const PassContext& context, int, int y0, int y1) const {
    const Pixel value = ToPixel(context.material.GetColor(color_));
    const int w = context.target.Width();
    for (int y = y0; y < y1; ++y) FillRow(context.target.Row(y), value, w);
    if (value == 0) context.target.SetRowsClear(y0, y1);
    else context.target.SetRowsCovered(y0, y1);
}

} // namespace engine::gfx
