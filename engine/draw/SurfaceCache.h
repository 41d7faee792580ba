#pragma once

#include "engine/core/Math.h"
#include "engine/gfx/Texture.h"

#include <cairo.h>

#include <cstdint>
#include <map>
#include <memory>
#include <tuple>

namespace engine::draw {

// Cairo copies of the device's textures (premultiplied, top row first), made
// when a texture is first drawn and again when its pixels change; tinted
// copies for pictures drawn in a colour other than white, and cut-out masks.
// An entry goes once its texture is gone or it has not been drawn for a while.
class SurfaceCache {
public:
    SurfaceCache() = default;
    SurfaceCache(const SurfaceCache&) = delete;
    SurfaceCache& operator=(const SurfaceCache&) = delete;
    ~SurfaceCache();

    // The texture multiplied by the tint's colour (alpha is applied when drawing).
    cairo_surface_t* Get(const std::shared_ptr<const gfx::Texture>& texture, Color tint);
    // An alpha mask: opaque where the texture's red channel exceeds the threshold.
    cairo_surface_t* Cut(const std::shared_ptr<const gfx::Texture>& texture, float threshold);
    void EndFrame();
    std::size_t Size() const { return entries_.size(); }

private:
    struct Entry {
        std::shared_ptr<const gfx::Texture> texture;
        std::uint64_t version = 0;
        cairo_surface_t* surface = nullptr;
        int idleFrames = 0;
    };
    // Texture, tint (packed RGB, or a threshold for masks), and kind.
    using Key = std::tuple<const gfx::Texture*, std::uint32_t, bool>;
    Entry& Slot(const Key& key, const std::shared_ptr<const gfx::Texture>& texture, bool& stale);

    std::map<Key, Entry> entries_;
};

} // namespace engine::draw
