// PNG images as the game reads them from disk: the pictures of a coloring
// page (painting::PageFile decodes main.png, mask.png and lines.png and
// prepares each for the painter) and the album's stored previews
// (Previews/Main_<page>.png in the data folder, which anything may have
// damaged). A bad image fails to decode with an error, never worse.

#include "fuzz/FuzzSupport.h"

#include "album/PreviewCache.h"
#include "engine/gfx/AlphaRuns.h"
#include "engine/gfx/ColorSpanIndex.h"
#include "engine/gfx/Png.h"
#include "engine/store/DataDirectory.h"
#include "painting/GreyPicture.h"

#include <stdexcept>

namespace {

std::shared_ptr<album::PreviewCache> previews;
std::shared_ptr<engine::DataDirectory> dataFolder;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLogs();
    dataFolder = std::make_shared<engine::DataDirectory>(fuzz::Scratch() / "data");
    previews = std::make_shared<album::PreviewCache>(dataFolder);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::shared_ptr<engine::gfx::Image> image;
    try {
        image = engine::gfx::Png::Decode(data, size);
    } catch (const std::runtime_error&) {
    }
    if (image) {
        painting::GreyPicture::Of(*image);
        engine::gfx::ColorSpanIndex::Of(*image);
        engine::gfx::AlphaRuns::Of(*image);
    }
    const app::PageID page(7);
    fuzz::WriteFile(dataFolder->PathOf(album::PreviewCache::PathOf(album::PreviewCache::MAIN_TEXTURE, page)), fuzz::Text(data, size));
    (void)previews->GetCachedPreview(page);
    return 0;
}
