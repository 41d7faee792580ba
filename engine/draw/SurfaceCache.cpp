/*
 * Converts textures into cairo image surfaces and keeps them between frames, keyed by texture
 * address, tint or threshold bits, and kind. Get and Cut both go through Slot, which finds or
 * creates the entry and tells whether its pixels must be written again; EndFrame ages the entries
 * and drops old ones. The surfaces stay owned by the cache: a caller must not destroy one, nor
 * count on it after the next EndFrame.
 */
#include "engine/draw/SurfaceCache.h"

#include <bit>
#include <cstring>

namespace engine::draw {

SurfaceCache::~SurfaceCache() {
    for (auto& [key, entry] : entries_) cairo_surface_destroy(entry.surface);
}

// A new key gets an empty entry, which counts as stale. The version is recorded here, before any
// pixel is written, so a caller told stale must fill the surface or the old content would pass for
// current.
SurfaceCache::Entry& SurfaceCache::Slot(const Key& key, const std::shared_ptr<const gfx::Texture>& texture, bool& stale) {
    auto& entry = entries_[key];
    entry.idleFrames = 0;
    stale = !entry.surface || entry.version != texture->ContentVersion() || entry.texture != texture;
    if (stale) {
        // A surface of the right size is reused; otherwise it is left null for the caller to
        // create in its own format.
        if (entry.surface && (cairo_image_surface_get_width(entry.surface) != texture->Width() ||
                              cairo_image_surface_get_height(entry.surface) != texture->Height())) {
            cairo_surface_destroy(entry.surface);
            entry.surface = nullptr;
        }
        entry.texture = texture;
        entry.version = texture->ContentVersion();
    }
    return entry;
}

cairo_surface_t* SurfaceCache::Get(const std::shared_ptr<const gfx::Texture>& texture, Color tint) {
    const std::uint32_t r = gfx::ToByte(tint.r), g = gfx::ToByte(tint.g), b = gfx::ToByte(tint.b);
    bool stale = false;
    // Bytes 255, 128, 0 pack to 0x0080FF. Alpha is not in the key, so a picture that fades keeps
    // using one surface.
    Entry& entry = Slot({texture.get(), r | (g << 8) | (b << 16), false}, texture, stale);
    if (!stale) return entry.surface;
    const int w = texture->Width(), h = texture->Height();
    if (!entry.surface) entry.surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    // Cairo needs a flush before its pixels are touched directly and a mark_dirty afterwards.
    cairo_surface_flush(entry.surface);
    unsigned char* data = cairo_image_surface_get_data(entry.surface);
    const int stride = cairo_image_surface_get_stride(entry.surface);
    const bool white = r == 255 && g == 255 && b == 255;
    for (int y = 0; y < h; ++y) {
        // Textures keep their bottom row first; cairo its top row.
        const gfx::Pixel* src = texture->Row(h - 1 - y);
        auto* dst = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < w; ++x) {
            const gfx::Pixel p = src[x];
            const std::uint32_t a = gfx::PixelA(p);
            if (a == 0) {
                dst[x] = 0;
                continue;
            }
            std::uint32_t pr = gfx::PixelR(p), pg = gfx::PixelG(p), pb = gfx::PixelB(p);
            if (!white) {
                pr = gfx::Div255(pr * r);
                pg = gfx::Div255(pg * g);
                pb = gfx::Div255(pb * b);
            }
            // Premultiplying comes after the tint: red 200 with tint 51 gives 40, and alpha 51
            // then makes it 8.
            if (a != 255) {
                pr = gfx::Div255(pr * a);
                pg = gfx::Div255(pg * a);
                pb = gfx::Div255(pb * a);
            }
            dst[x] = (a << 24) | (pr << 16) | (pg << 8) | pb;
        }
    }
    cairo_surface_mark_dirty(entry.surface);
    return entry.surface;
}

cairo_surface_t* SurfaceCache::Cut(const std::shared_ptr<const gfx::Texture>& texture, float threshold) {
    bool stale = false;
    // The threshold's exact bits are the key, and the flag keeps a mask apart from a tint with the
    // same number.
    Entry& entry = Slot({texture.get(), std::bit_cast<std::uint32_t>(threshold), true}, texture, stale);
    if (!stale) return entry.surface;
    const int w = texture->Width(), h = texture->Height();
    if (!entry.surface) entry.surface = cairo_image_surface_create(CAIRO_FORMAT_A8, w, h);
    cairo_surface_flush(entry.surface);
    unsigned char* data = cairo_image_surface_get_data(entry.surface);
    const int stride = cairo_image_surface_get_stride(entry.surface);
    for (int y = 0; y < h; ++y) {
        const gfx::Pixel* src = texture->Row(h - 1 - y);
        unsigned char* dst = data + static_cast<std::ptrdiff_t>(y) * stride;
        // The comparison is strict: at threshold 0.5 a red of 127 is cut and 128 is kept.
        for (int x = 0; x < w; ++x) dst[x] = static_cast<float>(gfx::PixelR(src[x])) / 255.0f > threshold ? 255 : 0;
    }
    cairo_surface_mark_dirty(entry.surface);
    return entry.surface;
}

void SurfaceCache::EndFrame() {
    // About ten seconds of frames: long enough for a picture that blinks or
    // comes back after a pop-up, short enough that memory does not pile up.
    constexpr int KEEP_FRAMES = 600;
    for (auto it = entries_.begin(); it != entries_.end();) {
        auto& entry = it->second;
        // The entry holds one reference itself, so a count of one means nobody else has the
        // texture. Slot resets the idle count, so an unused entry goes at the 601st EndFrame after
        // its last use.
        if (entry.texture.use_count() > 1 && ++entry.idleFrames <= KEEP_FRAMES) {
            ++it;
        } else {
            cairo_surface_destroy(entry.surface);
            it = entries_.erase(it);
        }
    }
}

} // namespace engine::draw
