#pragma once

#include "painting/BlobGroup.h"
#include "painting/PageData.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace painting {

// A coloring page as the page baker writes it: a folder holding main.png,
// mask.png, lines.png and page.json (size and palette). Every fault is
// reported as a ContentError naming the file and the place in it.
class PageFile {
public:
    // The page's size and palette, as page.json holds them.
    struct Header {
        int width = 0;
        int height = 0;
        std::vector<BlobGroup> palette;
    };

    // Reads page.json alone (the album needs no pixels for counts and labels).
    static Header ReadHeader(const std::filesystem::path& pageJson);

    // Reads the whole folder, checks that the three images match the header's
    // size and that the mask colours are distinct, and sets the page up.
    // With a pool, the images are decoded and prepared side by side.
    static std::shared_ptr<PageData> Read(const std::filesystem::path& folder, engine::TaskPool* pool = nullptr);

    // "#rrggbb" to an opaque colour; nullopt when the text is not of that form.
    static std::optional<engine::Color> ParseHexColor(const std::string& text);
    static std::string HexColor(const engine::Color& color);
};

} // namespace painting
