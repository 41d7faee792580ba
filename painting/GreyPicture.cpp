#include "painting/GreyPicture.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace painting {

using engine::gfx::Pixel;

Pixel GreyPicture::Grey(Pixel p) {
    using namespace engine::gfx;
    const std::uint32_t luma = (77 * PixelR(p) + 150 * PixelG(p) + 29 * PixelB(p) + 128) >> 8;
    const std::uint32_t g = 200 + ((luma * 55 + 128) >> 8);
    return PackPixel(g, g, g, PixelA(p));
}

namespace {
const int key = 0;
const int opaqueKey = 0;
} // namespace

bool GreyPicture::IsOpaque(const engine::gfx::Texture& picture) {
    if (!picture.Derived(&opaqueKey)) Of(picture);
    return *std::static_pointer_cast<const bool>(picture.Derived(&opaqueKey));
}

std::shared_ptr<const engine::gfx::Image> GreyPicture::Of(const engine::gfx::Texture& picture) {
    if (auto cached = picture.Derived(&key)) return std::static_pointer_cast<const engine::gfx::Image>(cached);
    auto grey = std::make_shared<engine::gfx::Image>(picture.Width(), picture.Height());
    const Pixel* src = picture.Data();
    Pixel* dst = grey->Data();
    const std::size_t n = picture.PixelCount();
    std::size_t i = 0;
    Pixel alphas = 0xFFFFFFFFu;
#if defined(__SSE2__)
    // The same arithmetic as Grey, four pixels at a time.
    const __m128i weights = _mm_setr_epi16(77, 150, 29, 0, 77, 150, 29, 0);
    const __m128i zero = _mm_setzero_si128();
    const __m128i alphaMask = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    __m128i allAlpha = _mm_set1_epi32(-1);
    for (; i + 4 <= n; i += 4) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
        allAlpha = _mm_and_si128(allAlpha, v);
        __m128i lo = _mm_madd_epi16(_mm_unpacklo_epi8(v, zero), weights);
        __m128i hi = _mm_madd_epi16(_mm_unpackhi_epi8(v, zero), weights);
        lo = _mm_add_epi32(lo, _mm_shuffle_epi32(lo, _MM_SHUFFLE(2, 3, 0, 1)));
        hi = _mm_add_epi32(hi, _mm_shuffle_epi32(hi, _MM_SHUFFLE(2, 3, 0, 1)));
        __m128i sums = _mm_castps_si128(_mm_shuffle_ps(_mm_castsi128_ps(lo), _mm_castsi128_ps(hi), _MM_SHUFFLE(2, 0, 2, 0)));
        const __m128i luma = _mm_srli_epi32(_mm_add_epi32(sums, _mm_set1_epi32(128)), 8);
        __m128i g = _mm_madd_epi16(luma, _mm_set1_epi32(55)); // luma < 256, so one 16-bit product per lane
        g = _mm_add_epi32(_mm_srli_epi32(_mm_add_epi32(g, _mm_set1_epi32(128)), 8), _mm_set1_epi32(200));
        const __m128i pixel = _mm_or_si128(_mm_or_si128(g, _mm_slli_epi32(g, 8)), _mm_or_si128(_mm_slli_epi32(g, 16), _mm_and_si128(v, alphaMask)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), pixel);
    }
    alignas(16) Pixel lanes[4];
    _mm_store_si128(reinterpret_cast<__m128i*>(lanes), allAlpha);
    alphas = lanes[0] & lanes[1] & lanes[2] & lanes[3];
#endif
    for (; i < n; ++i) {
        dst[i] = Grey(src[i]);
        alphas &= src[i];
    }
    picture.SetDerived(&key, grey);
    picture.SetDerived(&opaqueKey, std::make_shared<bool>(engine::gfx::PixelA(alphas) == 255));
    return grey;
}

} // namespace painting
