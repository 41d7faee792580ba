/*
 * Fills all pixels as one run and marks the change itself, without Apply().
 */
#include "engine/gfx/Image.h"

namespace engine::gfx {

void Image::Fill(const Color& c) {
    FillRow(Data(), ToPixel(c), static_cast<int>(PixelCount()));
    MarkChanged();
}

} // namespace engine::gfx
