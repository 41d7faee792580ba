#pragma once

#include <array>
#include <filesystem>
#include <optional>

namespace page_baker {

// How one page is baked. Distances and areas are given for a 2048 px page and
// scale with the page size, so a small test bake behaves like a full one.
struct BakeSettings {
    int size = 2048;              // the page is size x size pixels
    double margin = 32;           // free border around the drawing, in pixels
    double lineLevel = 0.3;       // a pixel is line art when max(r, g, b) is below this
    double fillWidth = 2.5;       // dark parts wider than this many stroke half-widths are fills
    double minFillWidth = 8;      // ... and never narrower than this, in pixels
    double fillShare = 0.35;      // a dark part this much of which lies near such a wide core is a fill
    int colorClasses = 40;        // median cut to this many colours
    double speckArea = 900;       // pieces below this many pixels are specks
    double speckReach = 3;        // specks this close to a region join it
    double minRemoteness = 6;     // regions whose label centre is closer to their border are merged away
    double separatorWidth = 3;    // line drawn between regions that touch without a stroke
    double groupDistance = 10;    // colour groups: average-linkage cut at this Lab distance
    int maxGroups = 24;           // and at most this many groups
    int maxRegions = 300;         // pages with more regions are refused
    double minLineFraction = 0.0005; // pages with fewer line pixels (of the drawing) are refused
    bool linesOnly = false;       // regions from the strokes alone (for gradients)
    bool joinGroups = false;      // touching pieces of one colour group make one region
    std::optional<std::array<double, 4>> crop; // x, y, width, height in SVG units, in place of the drawing's bounds

    double Scale() const { return static_cast<double>(size) / 2048.0; }

    // Reads overrides from a JSON file; unknown members are errors naming the file.
    static BakeSettings Read(const std::filesystem::path& file, BakeSettings defaults);
    static BakeSettings Read(const std::filesystem::path& file) { return Read(file, BakeSettings()); }
};

} // namespace page_baker
