#pragma once

#include "tools/page_baker/BakeSettings.h"
#include "tools/page_baker/BakedPage.h"

#include <filesystem>
#include <string>

namespace page_baker {

// Turns line art (SVG) into a coloring page: the rendered picture, the region
// map, the line art and the numbered colour groups. Regions are the connected
// pieces of the picture's colour classes between the strokes; anti-aliasing
// specks join the region beside them, regions too small to carry a readable
// number are merged into a neighbour, and regions that touch without a
// stroke get a line drawn between them. The same input gives the same bytes.
// A file that would make a bad page fails with BakeRefused and the reason.
class PageBaker {
public:
    static BakedPage Bake(const std::string& svg, const BakeSettings& settings);
    static BakedPage BakeFile(const std::filesystem::path& svg, const BakeSettings& settings);
};

} // namespace page_baker
