/*
 * Writes one colour over rows, either straight into the target for rows y0 up to y1 or through a
 * row pass that fills whatever row it is handed. Both paths pack the material's colour once,
 * before the first row.
 */
#include "engine/gfx/FillShader.h"

#include "engine/gfx/ShaderProperty.h"

namespace engine::gfx {

FillShader::FillShader(std::string name) : Shader(std::move(name)), color_(ShaderProperty::ID("_Color")) {}

namespace {
class FillRows : public RowPass {
public:
    FillRows(Pixel value, int width) : value_(value), width_(width) {}
    void Row(int, Pixel* row) const override { FillRow(row, value_, width_); }

private:
    Pixel value_;
    int width_;
};
} // namespace

std::unique_ptr<RowPass> FillShader::PrepareRows(const PassContext& context, int) const {
    return std::make_unique<FillRows>(ToPixel(context.material.GetColor(color_)), context.target.Width());
}

void FillShader::Run(const PassContext& context, int, int y0, int y1) const {
    const Pixel value = ToPixel(context.material.GetColor(color_));
    const int w = context.target.Width();
    for (int y = y0; y < y1; ++y) FillRow(context.target.Row(y), value, w);
    // Only the packed value 0 marks the rows clear. A colour with zero alpha but some red, such as
    // 0x000000FF, still marks them covered.
    if (value == 0) context.target.SetRowsClear(y0, y1);
    else context.target.SetRowsCovered(y0, y1);
}

} // namespace engine::gfx
