/*
 * Turns a picture into one pale grey byte per pixel, attaches the result to the texture, and
 * expands it back into pixels on request. Of returns the attached result or has a Builder make it:
 * rows go in through AddRow, and Finish settles the opacity flag and stores the result. PixelAt
 * and ExpandRow read the levels back, taking alpha from the picture unless the whole picture is
 * opaque.
 */
#include "painting/GreyPicture.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace painting {

using engine::gfx::Pixel;

std::uint8_t GreyPicture::Level(Pixel p) {
    using namespace engine::gfx;
    // The weights add up to 256, so the shift by 8 divides them out and 128 rounds; white stays
    // 255.
    const std::uint32_t luma = (77 * PixelR(p) + 150 * PixelG(p) + 29 * PixelB(p) + 128) >> 8;
    // Squeezes 0-255 into 200-255. Black gives 200 and white 200 + 55 = 255; pure red has luma 77
    // and gives 200 + 17 = 217.
    return static_cast<std::uint8_t>(200 + ((luma * 55 + 128) >> 8));
}

Pixel GreyPicture::Grey(Pixel p) {
    const std::uint32_t g = Level(p);
    return engine::gfx::PackPixel(g, g, g, engine::gfx::PixelA(p));
}

namespace {
// Its address, not its value, identifies the grey levels among the data attached to a texture.
const int key = 0;

// The grey levels of n pixels, and the AND of their alphas folded into `alphas`.
// A plain loop over bytes that the compiler vectorises.
void LevelsOf(const Pixel* __restrict src, std::uint8_t* __restrict dst, int n, Pixel& alphas) {
    constexpr int BLOCK = 16;
    // Starts with full alpha, which an AND leaves at 255 only while each pixel has 255; a single
    // 0x80 brings it down to 0x80.
    Pixel all = 0xFF000000u;
    // The same arithmetic as GreyPicture::Level, written on raw bytes; the two must stay equal.
    auto level = [](Pixel p) {
        const std::uint32_t luma = (77 * (p & 0xFFu) + 150 * ((p >> 8) & 0xFFu) + 29 * ((p >> 16) & 0xFFu) + 128) >> 8;
        return static_cast<std::uint8_t>(200 + ((luma * 55 + 128) >> 8));
    };
    int i = 0;
    // Blocks of a fixed sixteen pixels, which the compiler vectorises, then the tail.
    for (; i + BLOCK <= n; i += BLOCK) {
        Pixel block = 0xFF000000u;
        for (int k = 0; k < BLOCK; ++k) {
            dst[i + k] = level(src[i + k]);
            block &= src[i + k];
        }
        all &= block;
    }
    for (; i < n; ++i) {
        dst[i] = level(src[i]);
        all &= src[i];
    }
    // Setting the colour bits in the operand leaves those of the running value alone, so only
    // alpha is folded in.
    alphas &= all | 0x00FFFFFFu;
}
} // namespace

GreyPicture::Builder::Builder(int width, int height) : grey_(std::make_shared<GreyPicture>()) {
    grey_->width_ = width;
    grey_->height_ = height;
    // Widened before multiplying, so a large picture does not overflow int.
    grey_->levels_.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
}

// Rows may come in any order, but not from several threads at once, because all of them update
// alphas_. The row must hold the full width.
void GreyPicture::Builder::AddRow(int y, const Pixel* row) {
    LevelsOf(row, grey_->levels_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(grey_->width_), grey_->width_, alphas_);
}

// Call once, after the last row: the flag is judged from the alphas seen so far, and the move
// leaves the builder without a picture, so a later AddRow would dereference null.
std::shared_ptr<const GreyPicture> GreyPicture::Builder::Finish(const engine::gfx::Texture& picture) {
    grey_->opaque_ = engine::gfx::PixelA(alphas_) == 255;
    std::shared_ptr<const GreyPicture> done = std::move(grey_);
    picture.SetDerived(&key, done);
    return done;
}

// Can cost a full conversion, since Of builds the levels if the texture has none attached.
bool GreyPicture::IsOpaque(const engine::gfx::Texture& picture) { return Of(picture)->Opaque(); }

std::shared_ptr<const GreyPicture> GreyPicture::Of(const engine::gfx::Texture& picture) {
    // The unchecked cast relies on Finish being what stores data under this key.
    if (auto cached = picture.Derived(&key)) return std::static_pointer_cast<const GreyPicture>(cached);
    Builder builder(picture.Width(), picture.Height());
    for (int y = 0; y < picture.Height(); ++y) builder.AddRow(y, picture.Row(y));
    return builder.Finish(picture);
}

// Pass the picture the levels were made from; a translucent result takes its alpha from there.
Pixel GreyPicture::PixelAt(const engine::gfx::Texture& picture, int x, int y) const {
    const std::uint32_t g = Levels(y)[x];
    return engine::gfx::PackPixel(g, g, g, opaque_ ? 255u : engine::gfx::PixelA(picture.PixelAt(x, y)));
}

#if GAME_HAS_WIDE
namespace {
// Opaque grey pixels of n levels, sixteen at a time: each level byte is
// repeated into red, green and blue by a byte shuffle within each half.
GAME_WIDE int ExpandOpaqueWide(const std::uint8_t* level, int n, Pixel* out) {
    // An index of -1 makes the shuffle write zero, leaving the alpha byte free for the OR. The
    // shuffle works within each 128-bit half, so the lower half takes levels 0-3 and the upper
    // half 4-7.
    const __m256i lowMask = _mm256_setr_epi8(0, 0, 0, -1, 1, 1, 1, -1, 2, 2, 2, -1, 3, 3, 3, -1, 4, 4, 4, -1, 5, 5, 5, -1, 6, 6, 6, -1, 7, 7, 7, -1);
    const __m256i highMask = _mm256_setr_epi8(8, 8, 8, -1, 9, 9, 9, -1, 10, 10, 10, -1, 11, 11, 11, -1, 12, 12, 12, -1, 13, 13, 13, -1, 14, 14, 14, -1,
                                              15, 15, 15, -1);
    const __m256i alphaMask = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
    int i = 0;
    for (; i + 16 <= n; i += 16) {
        // Both halves get the same sixteen levels, since neither can reach bytes of the other.
        const __m256i v = _mm256_broadcastsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(level + i)));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i), _mm256_or_si256(_mm256_shuffle_epi8(v, lowMask), alphaMask));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i + 8), _mm256_or_si256(_mm256_shuffle_epi8(v, highMask), alphaMask));
    }
    // The count done is a multiple of 16; of 40 pixels it is 32, and the caller finishes the other
    // 8.
    return i;
}
} // namespace
#endif

// Writes n pixels starting at column x to out[0]. pictureRow points at the start of the row, not
// at x, and supplies alpha for pictures that are not opaque.
void GreyPicture::ExpandRow(const Pixel* pictureRow, int y, int x, int n, Pixel* __restrict out, bool wide) const {
    const std::uint8_t* __restrict level = Levels(y) + x;
    // Shared by all the stages below, each of which resumes where the one before stopped.
    int i = 0;
#if GAME_HAS_WIDE
    if (wide && opaque_) i = ExpandOpaqueWide(level, n, out);
#else
    (void)wide;
#endif
#if defined(__SSE2__)
    // Sixteen levels at a time, each byte repeated into the four of its pixel.
    const __m128i alphaMask = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    const __m128i colourMask = _mm_set1_epi32(0x00FFFFFF);
    const Pixel* alpha = pictureRow + x;
    if (opaque_) {
        for (; i + 16 <= n; i += 16) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(level + i));
            // Pairing the bytes with themselves twice makes four copies: 0xC8 becomes 0xC8C8, then
            // 0xC8C8C8C8, and the OR turns the top byte into 0xFF.
            const __m128i lo = _mm_unpacklo_epi8(v, v), hi = _mm_unpackhi_epi8(v, v);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_or_si128(_mm_unpacklo_epi16(lo, lo), alphaMask));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i + 4), _mm_or_si128(_mm_unpackhi_epi16(lo, lo), alphaMask));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i + 8), _mm_or_si128(_mm_unpacklo_epi16(hi, hi), alphaMask));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i + 12), _mm_or_si128(_mm_unpackhi_epi16(hi, hi), alphaMask));
        }
    } else {
        for (; i + 16 <= n; i += 16) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(level + i));
            const __m128i lo = _mm_unpacklo_epi8(v, v), hi = _mm_unpackhi_epi8(v, v);
            // Here the fourth copy of the level must be masked off, or it would mix with the
            // picture's alpha in the OR.
            const __m128i p[4] = {_mm_unpacklo_epi16(lo, lo), _mm_unpackhi_epi16(lo, lo), _mm_unpacklo_epi16(hi, hi), _mm_unpackhi_epi16(hi, hi)};
            for (std::ptrdiff_t k = 0; k < 4; ++k) {
                const __m128i a = _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(alpha + i + 4 * k)), alphaMask);
                _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i + 4 * k), _mm_or_si128(_mm_and_si128(p[k], colourMask), a));
            }
        }
    }
#endif
    if (opaque_) {
        // Level 200 (0xC8) times 0x010101 is 0xC8C8C8, giving 0xFFC8C8C8. Even 255 yields just
        // 0xFFFFFF, so nothing spills into alpha.
        for (; i < n; ++i) out[i] = level[i] * 0x010101u | 0xFF000000u;
        return;
    }
    // Indexed with x + i because the row pointer is not shifted, while level already is.
    for (; i < n; ++i) out[i] = level[i] * 0x010101u | (pictureRow[x + i] & 0xFF000000u);
}

} // namespace painting
