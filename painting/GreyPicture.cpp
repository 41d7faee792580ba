#include "painting/GreyPicture.h"

namespace painting {

using engine::gfx::Pixel;

Pixel GreyPicture::Grey(Pixel p) {
    using namespace engine::gfx;
    const std::uint32_t luma = (77 * PixelR(p) + 150 * PixelG(p) + 29 * PixelB(p) + 128) >> 8;
    const std::uint32_t g = 200 + ((luma * 55 + 128) >> 8);
    return PackPixel(g, g, g, PixelA(p));
}

std::shared_ptr<const engine::gfx::Image> GreyPicture::Of(const engine::gfx::Texture& picture) {
    static const int key = 0;
    if (auto cached = picture.Derived(&key)) return std::static_pointer_cast<const engine::gfx::Image>(cached);
    auto grey = std::make_shared<engine::gfx::Image>(picture.Width(), picture.Height());
    const Pixel* src = picture.Data();
    Pixel* dst = grey->Data();
    const std::size_t n = picture.PixelCount();
    for (std::size_t i = 0; i < n; ++i) dst[i] = Grey(src[i]);
    picture.SetDerived(&key, grey);
    return grey;
}

} // namespace painting
