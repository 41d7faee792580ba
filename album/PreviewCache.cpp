/*
 * Stores and reads the two preview images of a page as separate PNG files. Errors in decoding and
 * writing are caught and logged here, so a bad picture does not stop the album.
 */
#include "album/PreviewCache.h"

#include "engine/core/Log.h"
#include "engine/gfx/Png.h"
#include "engine/store/DataDirectory.h"

namespace album {

PreviewCache::PreviewCache(std::shared_ptr<const engine::DataDirectory> data_) : data(std::move(data_)) {}

std::string PreviewCache::PathOf(const char* kind, app::PageID page) {
    return std::string(BasePath) + "/" + kind + "_" + page.ToString() + ".png";
}

bool PreviewCache::HasCachedPreview(app::PageID page) const {
    // One file is enough, so a caller must expect either image to be empty.
    return data->Exists(PathOf(MAIN_TEXTURE, page)) || data->Exists(PathOf(LINE_TEXTURE, page));
}

PreviewData PreviewCache::GetCachedPreview(app::PageID page) const { return {Load(MAIN_TEXTURE, page), Load(LINE_TEXTURE, page)}; }

std::shared_ptr<engine::gfx::Image> PreviewCache::Load(const char* kind, app::PageID page) const {
    const auto path = PathOf(kind, page);
    // A missing file is an ordinary case and is not logged.
    if (!data->Exists(path)) return nullptr;
    try {
        return engine::gfx::Png::Decode(data->ReadAllBytes(path));
    } catch (const std::exception& e) {
        engine::Log::Host().error("Preview {} cannot be read and is not shown: {}", data->PathOf(path).string(), e.what());
        return nullptr;
    }
}

void PreviewCache::SetCachedPreview(app::PageID page, const PreviewData& preview) const {
    // An empty image leaves an older file of that kind in place.
    if (preview.MainTexture) Store(MAIN_TEXTURE, page, *preview.MainTexture);
    if (preview.LineTexture) Store(LINE_TEXTURE, page, *preview.LineTexture);
}

void PreviewCache::Store(const char* kind, app::PageID page, const engine::gfx::Image& image) const {
    const auto path = PathOf(kind, page);
    try {
        data->CreateDirectory(BasePath);
        data->WriteAllBytes(path, engine::gfx::Png::Encode(image));
    } catch (const std::exception& e) {
        engine::Log::Host().error("Preview {} cannot be written: {}", data->PathOf(path).string(), e.what());
        // Removes what a failed write may have left under the file's name with .tmp added; the
        // error_code overload reports a failed removal without throwing.
        std::error_code ignored;
        auto temp = data->PathOf(path);
        temp += ".tmp";
        std::filesystem::remove(temp, ignored);
    }
}

} // namespace album
