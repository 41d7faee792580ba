#pragma once

#include "album/PreviewData.h"
#include "progress/PageID.h"

#include <memory>
#include <string>

namespace engine {
class DataDirectory;
}

namespace album {

// Snapshots of pages in progress, kept as PNG files in "Previews" of the data
// folder: Main_<page>.png and Line_<page>.png. A file's presence is the only record.
class PreviewCache {
public:
    static constexpr const char* MAIN_TEXTURE = "Main";
    static constexpr const char* LINE_TEXTURE = "Line";
    static constexpr const char* BasePath = "Previews";

    explicit PreviewCache(std::shared_ptr<const engine::DataDirectory> data);

    static std::string PathOf(const char* kind, app::PageID page);

    bool HasCachedPreview(app::PageID page) const;
    // A missing or unreadable file gives an empty image (an unreadable one is reported).
    PreviewData GetCachedPreview(app::PageID page) const;
    // Each image present replaces its file through a temporary, so a failed
    // write never leaves half a picture; a failure is reported and the game goes on.
    void SetCachedPreview(app::PageID page, const PreviewData& data) const;

private:
    std::shared_ptr<engine::gfx::Image> Load(const char* kind, app::PageID page) const;
    void Store(const char* kind, app::PageID page, const engine::gfx::Image& image) const;

    std::shared_ptr<const engine::DataDirectory> data;
};

} // namespace album
