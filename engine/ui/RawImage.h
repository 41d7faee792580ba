#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/Rect.h"
#include "engine/ui/TextureRef.h"

namespace engine::ui {

// A whole texture (an image or a live render target) in a rectangle, with the
// part of it shown given by UvRect in 0..1 texture coordinates.
class RawImage : public Graphic {
public:
    const TextureRef& Texture() const { return texture_; }
    void SetTexture(TextureRef texture) { texture_ = std::move(texture); }
    ui::Rect UvRect() const { return uvRect_; }
    void SetUvRect(ui::Rect uv) { uvRect_ = uv; }

    // Sizes the rectangle to the shown part of the texture in pixels.
    void SetNativeSize();

private:
    TextureRef texture_;
    ui::Rect uvRect_{0, 0, 1, 1};
};

} // namespace engine::ui
