#pragma once

#include "engine/gfx/PixelFormat.h"
#include "engine/gfx/Texture.h"

namespace engine::gfx {

// A target the device draws into; created by Device::CreateRenderTarget. Only
// the device writes its pixels, so its coverage tiles stay true.
class RenderTarget : public Texture {
public:
    RenderTarget(int width, int height, PixelFormat format) : Texture(width, height, true), format_(format) {}

    PixelFormat Format() const { return format_; }
    // Frees the pixels at once; the handle stays valid but empty.
    void Release() { Free(); }

private:
    PixelFormat format_;
};

} // namespace engine::gfx
