/*
 * Holds a page's palette lookups and prepares its images for painting. A page is made ready in one
 * of two ways: FromPng decodes the images and derives their data along the way, while SetUp
 * derives it from images already set. Both check the mask colours first and hand their work to
 * RunPieces, which uses a pool if given one. Blob indices follow the palette's nested order
 * throughout.
 */
#include "painting/PageData.h"

#include "engine/core/Errors.h"
#include "engine/core/TaskPool.h"
#include "engine/gfx/AlphaRuns.h"
#include "engine/gfx/ColorSpanIndex.h"
#include "engine/gfx/Png.h"
#include "painting/GreyPicture.h"
#include "painting/Utility.h"

namespace painting {

// Keeps the order FindBlobIndex counts in: with groups of two and three blobs, the second group's
// first colour is at index 2.
std::vector<engine::Color> PageData::AllBlobColors() const {
    std::vector<engine::Color> colors;
    colors.reserve(static_cast<std::size_t>(BlobCount()));
    for (const auto& group : m_palette) {
        for (const auto& blob : group.Blobs()) colors.push_back(blob.MaskColor());
    }
    return colors;
}

int PageData::BlobCount() const {
    std::size_t n = 0;
    for (const auto& group : m_palette) n += group.Blobs().size();
    return static_cast<int>(n);
}

// Compares each pair once, so four colours take six comparisons; an empty palette passes.
void PageData::CheckMaskColors() const {
    const auto colors = AllBlobColors();
    for (std::size_t i = 0; i < colors.size(); ++i) {
        for (std::size_t j = 0; j < i; ++j) {
            if (Utility::Compare(colors[i], colors[j])) throw engine::DuplicateKeyError(Utility::ToString(colors[i]));
        }
    }
}

void PageData::SetUp(engine::TaskPool* pool) const {
    CheckMaskColors();
    // Each piece derives from its own image only, so they may run side by side.
    std::vector<std::function<void()>> pieces;
    // Images that aren't set are skipped. The results are dropped here, as the calls serve only to
    // prepare the data.
    if (m_maskTexture) pieces.emplace_back([this] { engine::gfx::ColorSpanIndex::Of(*m_maskTexture); });
    if (m_mainTexture) pieces.emplace_back([this] { GreyPicture::Of(*m_mainTexture); });
    if (m_lineTexture) pieces.emplace_back([this] { engine::gfx::AlphaRuns::Of(*m_lineTexture); });
    RunPieces(std::move(pieces), pool);
}

// Without a pool the pieces run in order on the calling thread, and one that throws stops the
// rest. Pieces may refer to the caller's locals, so they must be done on return.
void PageData::RunPieces(std::vector<std::function<void()>> pieces, engine::TaskPool* pool) {
    if (pool) {
        pool->RunAll(std::move(pieces));
        return;
    }
    for (auto& piece : pieces) piece();
}

// Returns the first match in palette order, or nothing if no blob matches.
std::optional<int> PageData::FindBlobIndex(const engine::Color& color) const {
    int index = 0;
    for (const auto& group : m_palette) {
        for (const auto& blob : group.Blobs()) {
            if (Utility::Compare(color, blob)) return index;
            ++index;
        }
    }
    return std::nullopt;
}

std::shared_ptr<engine::gfx::Image> PageData::DecodeImage(Image which, const std::uint8_t* data, std::size_t size, const std::string& source) {
    using engine::gfx::Pixel;
    using engine::gfx::Png;
    // The builder of what this image gives, fed each row as it decodes.
    auto decode = [&](auto& builder) {
        // The builder stays empty until the decoder reports the size, which must come before the
        // first row.
        const Png::RowSink sink{[&](int w, int h) { builder.emplace(w, h); }, [&](int y, const Pixel* row) { builder->AddRow(y, row); }};
        auto image = Png::Decode(data, size, source, sink);
        // Finishing needs the whole image, so it waits for the decoder to return.
        builder->Finish(*image);
        return image;
    };
    switch (which) {
    case Image::Main: {
        std::optional<GreyPicture::Builder> grey;
        return decode(grey);
    }
    case Image::Mask: {
        std::optional<engine::gfx::ColorSpanIndex::Builder> spans;
        return decode(spans);
    }
    case Image::Lines:
    default: {
        std::optional<engine::gfx::AlphaRuns::Builder> runs;
        return decode(runs);
    }
    }
}

std::shared_ptr<PageData> PageData::FromPng(const std::vector<std::uint8_t>& main, const std::vector<std::uint8_t>& mask,
                                             const std::vector<std::uint8_t>& lines, std::vector<BlobGroup> palette,
                                             engine::TaskPool* pool) {
    auto page = std::make_shared<PageData>();
    page->SetPalette(std::move(palette));
    // Reads the palette just set; a duplicate colour fails here, before the cost of decoding. Each
    // piece below then sets a different member of the page.
    page->CheckMaskColors();
    // Each image is decoded and prepared in one piece, row by row, the three
    // side by side.
    RunPieces({[&] { page->SetMainTexture(DecodeImage(Image::Main, main.data(), main.size())); },
               [&] { page->SetMaskTexture(DecodeImage(Image::Mask, mask.data(), mask.size())); },
               [&] { page->SetLineTexture(DecodeImage(Image::Lines, lines.data(), lines.size())); }},
              pool);
    return page;
}

} // namespace painting
