#pragma once

#include "engine/gfx/Image.h"

#include <memory>

namespace painting {

// The light grey version of a page's picture that unpainted areas show under
// the highlight. It is computed once per picture at page set-up, so the
// highlight pass only copies it where nothing is highlighted.
class GreyPicture {
public:
    static std::shared_ptr<const engine::gfx::Image> Of(const engine::gfx::Texture& picture);
    static engine::gfx::Pixel Grey(engine::gfx::Pixel p);
    // Whether every pixel of the picture is opaque (then so is its grey version).
    static bool IsOpaque(const engine::gfx::Texture& picture);
};

} // namespace painting
