#pragma once

#include "tools/page_baker/Raster.h"

#include <filesystem>
#include <string>
#include <vector>

namespace page_baker {

// A picture of a whole book for review: each baked page as its line art
// over its regions in random colours, a dot at every label centre and the
// page's name under it.
class ContactSheet {
public:
    static Raster Draw(const std::vector<std::filesystem::path>& pageFolders, int thumbnail = 320, int columns = 6);
};

} // namespace page_baker
