#pragma once

#include "engine/gfx/Image.h"
#include "painting/BlobGroup.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class TaskPool;
}

namespace painting {

// A coloring page: the finished picture, the region map, the line art and the
// palette of numbered region groups. Palette order is the numbering, and the
// flattened blob order (palette order, then blob order) is the blob index.
class PageData {
public:
    PageData() = default;

    const std::shared_ptr<engine::gfx::Image>& MainTexture() const { return m_mainTexture; }
    void SetMainTexture(std::shared_ptr<engine::gfx::Image> value) { m_mainTexture = std::move(value); }
    const std::shared_ptr<engine::gfx::Image>& MaskTexture() const { return m_maskTexture; }
    void SetMaskTexture(std::shared_ptr<engine::gfx::Image> value) { m_maskTexture = std::move(value); }
    const std::shared_ptr<engine::gfx::Image>& LineTexture() const { return m_lineTexture; }
    void SetLineTexture(std::shared_ptr<engine::gfx::Image> value) { m_lineTexture = std::move(value); }
    const std::vector<BlobGroup>& Palette() const { return m_palette; }
    std::vector<BlobGroup>& Palette() { return m_palette; }
    void SetPalette(std::vector<BlobGroup> value) { m_palette = std::move(value); }

    std::vector<engine::Color> AllBlobColors() const;
    int BlobCount() const;

    // Page set-up: checks that no two blobs share a mask colour (within the
    // comparison tolerance), failing with DuplicateKeyError, and precomputes what
    // the painter's passes need from the images.
    // With a pool, the three images are prepared at the same time.
    void SetUp(engine::TaskPool* pool = nullptr) const;

    // The blob index whose mask colour matches `color`, if any.
    std::optional<int> FindBlobIndex(const engine::Color& color) const;

    // The page's three images.
    enum class Image { Main, Mask, Lines };
    // Decodes one of them from PNG and makes what the passes derive from it
    // (the grey picture, the region map's spans, the line art's runs) row by
    // row while it decodes. Fails as engine::gfx::Png::Decode does.
    static std::shared_ptr<engine::gfx::Image> DecodeImage(Image which, const std::uint8_t* data, std::size_t size, const std::string& source = {});

    // Decodes the three PNG images and sets the page up.
    static std::shared_ptr<PageData> FromPng(const std::vector<std::uint8_t>& main, const std::vector<std::uint8_t>& mask,
                                             const std::vector<std::uint8_t>& lines, std::vector<BlobGroup> palette,
                                             engine::TaskPool* pool = nullptr);

private:
    // Fails with DuplicateKeyError when two blobs share a mask colour.
    void CheckMaskColors() const;
    static void RunPieces(std::vector<std::function<void()>> pieces, engine::TaskPool* pool);

    std::shared_ptr<engine::gfx::Image> m_mainTexture;
    std::shared_ptr<engine::gfx::Image> m_maskTexture;
    std::shared_ptr<engine::gfx::Image> m_lineTexture;
    std::vector<BlobGroup> m_palette;
};

} // namespace painting
