#pragma once

#include "engine/gfx/Texture.h"

namespace engine::gfx {

// A readable CPU image. Writes through SetPixel or Data() reach the device
// after Apply(), as an upload would.
class Image : public Texture {
public:
    Image(int width, int height) : Texture(width, height) {}

    void SetPixel(int x, int y, const Color& c) { Row(y)[x] = ToPixel(c); }
    void Fill(const Color& c);
    void Apply() { MarkChanged(); }
    void Reinitialize(int width, int height) { Resize(width, height); }
};

} // namespace engine::gfx
