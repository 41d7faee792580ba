#pragma once

#include "engine/gfx/Image.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace painting {

// The light grey version of a page's picture that unpainted areas show under
// the highlight. It is computed once per picture at page set-up, so the
// highlight pass only expands it where nothing is highlighted. It keeps one
// grey level a pixel (a quarter of the picture's bytes); a grey pixel is that
// level in red, green and blue with the picture's own alpha.
class GreyPicture {
public:
    static std::shared_ptr<const GreyPicture> Of(const engine::gfx::Texture& picture);
    static engine::gfx::Pixel Grey(engine::gfx::Pixel p);
    static std::uint8_t Level(engine::gfx::Pixel p);
    // Whether every pixel of the picture is opaque (then so is its grey version).
    static bool IsOpaque(const engine::gfx::Texture& picture);

    // Made one row at a time, in any order, as the picture's rows arrive
    // (while it decodes); Finish files it with the picture.
    class Builder {
    public:
        Builder(int width, int height);
        void AddRow(int y, const engine::gfx::Pixel* row);
        std::shared_ptr<const GreyPicture> Finish(const engine::gfx::Texture& picture);

    private:
        std::shared_ptr<GreyPicture> grey_;
        engine::gfx::Pixel alphas_ = 0xFFFFFFFFu;
    };

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Opaque() const { return opaque_; }
    const std::uint8_t* Levels(int y) const { return levels_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_); }
    engine::gfx::Pixel PixelAt(const engine::gfx::Texture& picture, int x, int y) const;
    // Grey pixels x .. x + n - 1 of row y into out; `pictureRow` is the
    // picture's row y (read for its alpha unless the picture is opaque).
    // `wide` allows 256-bit vectors (the same pixels).
    void ExpandRow(const engine::gfx::Pixel* pictureRow, int y, int x, int n, engine::gfx::Pixel* out, bool wide = false) const;

private:
    int width_ = 0;
    int height_ = 0;
    bool opaque_ = true;
    std::vector<std::uint8_t> levels_;
};

} // namespace painting
