// The baker on tiny drawings written here, baked at 256 px.

#include "tools/page_baker/BakeRefused.h"
#include "tools/page_baker/MaskColors.h"
#include "tools/page_baker/PageBaker.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

using namespace page_baker;

namespace {

// The settings shared by these tests. Sizes in the checks below, such as 248 px for the drawing,
// depend on this 256.
BakeSettings Small() {
    BakeSettings s;
    s.size = 256;
    return s;
}

// Wraps a body in a square of 200 x 200 units with y pointing down. The definitions come first,
// ahead of the shapes that refer to them.
std::string Svg(const std::string& body, const std::string& defs = "") {
    return R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="200" viewBox="0 0 200 200">)" + defs + body + "</svg>";
}

// The region (flattened blob index) whose mask colour the pixel at normalized
// (u, v), v from the bottom, carries; -1 outside every region.
int RegionAt(const BakedPage& page, double u, double v) {
    // The clamp keeps u = 1, which would give column 256, on the last column 255. Rows count from
    // the top, so v is turned over: v = 0.75 gives row 64 of 256. Neither value may be negative.
    const int x = std::min(page.mask.width - 1, static_cast<int>(u * page.mask.width));
    const int y = std::min(page.mask.height - 1, static_cast<int>((1 - v) * page.mask.height));
    const std::uint32_t p = page.mask.At(x, y);
    if (A(p) == 0) return -1;
    // Counts on through the groups: after a first group with two regions, the first region of the
    // second group has index 2.
    int index = 0;
    for (const auto& g : page.groups)
        for (const auto& r : g.regions) {
            // The region's colour has no alpha, so only the low 24 bits of the pixel are compared.
            if (r.mask == (p & 0xffffff)) return index;
            ++index;
        }
    // Fails the running test but lets it go on. The -2 keeps this case apart from the -1 of an
    // empty pixel.
    ADD_FAILURE() << "a mask pixel names no region";
    return -2;
}

// Returns the reason for a refusal, or "baked" when there was none, a text that holds none of the
// reasons the tests look for. Other exceptions pass through and fail the test.
std::string RefusalOf(const std::string& svg, const BakeSettings& s = Small()) {
    try {
        PageBaker::Bake(svg, s);
    } catch (const BakeRefused& e) {
        return e.what();
    }
    return "baked";
}

} // namespace

TEST(PageBaker, TwoSquaresInTwoColoursMakeTwoRegionsInTwoGroupsWithCentresInside) {
    const auto page = PageBaker::Bake(Svg(R"(<rect x="10" y="50" width="80" height="80" fill="#e03020" stroke="#000" stroke-width="4"/>
        <rect x="110" y="50" width="80" height="80" fill="#2050e0" stroke="#000" stroke-width="4"/>)"),
                                      Small());
    ASSERT_EQ(page.groups.size(), 2u);
    ASSERT_EQ(page.RegionCount(), 2);
    std::set<int> seen;
    for (const auto& g : page.groups) {
        const auto& r = g.regions.at(0);
        // Left square red, right square blue; each centre lies in its own square.
        const bool left = r.centerX < 0.5;
        // Red is in the lowest byte, so #e03020 reads as 0x2030e0 here and #2050e0 as 0xe05020.
        EXPECT_EQ(g.color, left ? 0x2030e0u : 0xe05020u) << std::hex << g.color;
        // The drawing is scaled to fit, so the centres are not exactly at a quarter: x = 50 lands
        // at (4 + 42 x 248 / 184) / 256, about 0.24. The tolerance allows for that.
        EXPECT_NEAR(r.centerX, left ? 0.25 : 0.75, 0.05);
        EXPECT_NEAR(r.centerY, 0.5, 0.05);
        // The drawing (184 units with its strokes) fills 248 px; inside the strokes a square is 76 units.
        EXPECT_NEAR(r.area, std::pow(76 * 248.0 / 184 / 256, 2), 0.01);
        EXPECT_GT(r.remoteness, 0.1);
        // Looks the label up in the mask. Finding both indices at the end shows that each label
        // names a region and that no two name the same one.
        seen.insert(RegionAt(page, r.centerX, r.centerY));
    }
    EXPECT_EQ(seen, (std::set<int>{0, 1}));
    EXPECT_EQ(RegionAt(page, 0.5, 0.5), -1) << "the paper between them is no region";
    EXPECT_EQ(RegionAt(page, 0.01, 0.99), -1) << "nor the margin";
}

TEST(PageBaker, BakingIsDeterministic) {
    const std::string svg = Svg(R"(<circle cx="100" cy="100" r="80" fill="#f0c020" stroke="#000" stroke-width="3"/>
        <circle cx="70" cy="80" r="15" fill="#206020" stroke="#000" stroke-width="3"/>)");
    const auto a = PageBaker::Bake(svg, Small()), b = PageBaker::Bake(svg, Small());
    // The page data and all three images must match, so a result that hung on chance, such as the
    // order of a container, would show up in one of them.
    EXPECT_EQ(a.PageJson(), b.PageJson());
    EXPECT_EQ(a.mask.pixels, b.mask.pixels);
    EXPECT_EQ(a.lines.pixels, b.lines.pixels);
    EXPECT_EQ(a.main.pixels, b.main.pixels);
}

TEST(PageBaker, TheHoleOfARingIsNeverPartOfTheRing) {
    struct Case {
        std::string name, hole;
    };
    // An empty hole is background; a filled one is a region of its own.
    for (const Case& c : {Case{"empty", ""}, Case{"filled", R"(<circle cx="100" cy="100" r="40" fill="#30a0e0" stroke="#000" stroke-width="3"/>)"}}) {
        const auto page = PageBaker::Bake(
            Svg(R"(<path d="M100 10 A90 90 0 1 1 99.99 10 Z M100 60 A40 40 0 1 0 100.01 60 Z" fill="#e03080" fill-rule="evenodd" stroke="#000" stroke-width="3"/>)" + c.hole),
            Small());
        // The point is 0.273 above the centre. The hole's edge lies at about 0.21 and the outer
        // edge at about 0.48, so it falls in the ring's band.
        const int ring = RegionAt(page, 0.5, 0.5 + 0.65 * 0.5 * 0.84);
        ASSERT_GE(ring, 0) << c.name;
        const int hole = RegionAt(page, 0.5, 0.5);
        EXPECT_NE(hole, ring) << c.name;
        // The empty hole must give -1, while the filled one must give an index of its own.
        EXPECT_EQ(hole >= 0, !c.hole.empty()) << c.name;
        EXPECT_EQ(page.RegionCount(), c.hole.empty() ? 1 : 2) << c.name;
        // The label of the ring sits in the ring, not in its middle.
        const auto& label = page.groups[0].regions[0];
        EXPECT_GT(std::hypot(label.centerX - 0.5, label.centerY - 0.5), 0.25) << c.name;
    }
}

TEST(PageBaker, AnOpenOutlineOnPaperDoesNotLeakIntoThePaper) {
    // White paper, a closed red square, and an outline with a gap at its top.
    const auto page = PageBaker::Bake(Svg(R"(<rect x="0" y="0" width="200" height="200" fill="#ffffff"/>
        <rect x="20" y="60" width="60" height="60" fill="#e03020" stroke="#000" stroke-width="4"/>
        <path d="M130 60 L110 60 L110 120 L170 120 L170 60 L150 60" fill="none" stroke="#000" stroke-width="4"/>)"),
                                      Small());
    // Only the red square counts. The gap in the other outline runs from x = 130 to 150, so its
    // inside is joined to the paper around it.
    EXPECT_EQ(page.RegionCount(), 1);
    EXPECT_GE(RegionAt(page, 0.25, 0.5), 0);
    EXPECT_EQ(RegionAt(page, 0.7, 0.5), -1) << "inside the open outline is paper";
    EXPECT_EQ(RegionAt(page, 0.5, 0.9), -1);
    EXPECT_EQ(RegionAt(page, 0.95, 0.05), -1);
}

TEST(PageBaker, LinesOnlyTakesRegionsFromTheStrokesOfAGradient) {
    // The raw string needs its own delimiter, because url(#g) followed by a quote would end a
    // plain one.
    const std::string svg = Svg(R"svg(<rect x="10" y="10" width="180" height="180" fill="url(#g)" stroke="#000" stroke-width="4"/>
        <path d="M70 10 V190 M130 10 V190" stroke="#000" stroke-width="4"/>)svg",
                                R"(<defs><linearGradient id="g" x1="0" x2="0" y1="0" y2="1"><stop offset="0" stop-color="#ff4000"/>
        <stop offset="1" stop-color="#ffe000"/></linearGradient></defs>)");
    // Without linesOnly the same drawing is refused, so the result below comes from that setting
    // alone.
    EXPECT_NE(RefusalOf(svg).find("gradients"), std::string::npos);
    auto s = Small();
    s.linesOnly = true;
    const auto page = PageBaker::Bake(svg, s);
    ASSERT_EQ(page.RegionCount(), 3);
    // The strokes at x = 70 and 130 cut the square in three. These samples fall near x = 40, 100
    // and 160, one in each part.
    for (double u : {0.2, 0.5, 0.8}) EXPECT_GE(RegionAt(page, u, 0.5), 0) << u;
    EXPECT_NE(RegionAt(page, 0.2, 0.5), RegionAt(page, 0.5, 0.5));
    EXPECT_NE(RegionAt(page, 0.5, 0.5), RegionAt(page, 0.8, 0.5));
    // One colour (the gradient's average) and a stroke between every part.
    EXPECT_EQ(page.groups.size(), 1u);
}

TEST(PageBaker, RefusesDrawingsItCannotMakeAGoodPageOf) {
    struct Case {
        std::string svg, reason;
    };
    const std::vector<Case> cases = {
        {Svg(R"(<rect x="10" y="10" width="100" height="100" fill="#e03020" stroke="#000"/><text x="20" y="150">Hello</text>)"), "holds text"},
        {Svg(R"(<rect x="10" y="10" width="180" height="180" fill="#e03020"/><rect x="60" y="60" width="80" height="80" fill="#20e030"/>)"),
         "too few strokes"},
        {Svg(R"(<image x="0" y="0" width="10" height="10" href="photo.png"/>)"), "raster images"},
        {"<svg", "cannot read the SVG"},
        {Svg(""), "draws nothing"},
    };
    // Each drawing must be refused for its own reason, so part of the message is compared. A
    // drawing that baked after all fails here too, with "baked" as the printed text.
    for (const auto& c : cases) EXPECT_NE(RefusalOf(c.svg).find(c.reason), std::string::npos) << RefusalOf(c.svg);
}

TEST(PageBaker, TouchingRegionsGetALineBetweenThemAndNeighboursBlendSafely) {
    // Stripes of colour touching without strokes, inside one outline.
    std::string body;
    const char* colors[] = {"#e03020", "#20a040", "#2040e0", "#e0c020", "#a020c0"};
    // The stripes are 36 units wide and start at 10, 46, 82, 118 and 154, so each begins where the
    // one before ends and the last stops at 190.
    for (int i = 0; i < 5; ++i)
        body += "<rect x=\"" + std::to_string(10 + 36 * i) + "\" y=\"10\" width=\"36\" height=\"180\" fill=\"" + colors[i] + "\"/>";
    body += R"(<rect x="10" y="10" width="180" height="180" fill="none" stroke="#000" stroke-width="4"/>)";
    const auto page = PageBaker::Bake(Svg(body), Small());
    ASSERT_EQ(page.RegionCount(), 5);
    // Along a row across the stripes, two regions never meet: between them
    // the mask is empty and the line art drawn.
    const int y = page.mask.height / 2;
    // A last of -1 means that no region has been met yet, so entering the first stripe is not
    // counted as a change.
    int last = -1, changes = 0;
    bool lineSinceLast = false;
    for (int x = 0; x < page.mask.width; ++x) {
        const std::uint32_t m = page.mask.At(x, y);
        if (A(m) == 0) {
            // One fully opaque line pixel in the gap is enough, and it must lie where the mask is
            // empty.
            lineSinceLast = lineSinceLast || A(page.lines.At(x, y)) == 255;
            continue;
        }
        const int region = static_cast<int>(m & 0xffffff);
        if (last >= 0 && region != last) {
            ++changes;
            EXPECT_TRUE(lineSinceLast) << "at " << x;
        }
        last = region;
        // Cleared at each region pixel, so a line crossed earlier cannot vouch for the next
        // border.
        lineSinceLast = false;
    }
    // Five stripes have four borders. Without this count the loop would also pass if it never met
    // a second region.
    EXPECT_EQ(changes, 4);
    // The neighbour pairs use flattened indices, so the colours must be listed in the same order,
    // group by group.
    std::vector<std::uint32_t> colorsByIndex;
    for (const auto& g : page.groups)
        for (const auto& r : g.regions) colorsByIndex.push_back(r.mask);
    EXPECT_TRUE(MaskColors::Check(colorsByIndex, page.neighbours).empty());
}

TEST(MaskColors, NoBlendOfNeighboursComesNearAThirdRegion) {
    // A dense neighbourhood: every region beside the next twelve.
    std::vector<std::pair<int, int>> pairs;
    const int count = 300;
    // The inner bound stops at a + 12 or at the last region. For 300 regions that makes 288 x 12 +
    // 66 = 3522 pairs.
    for (int a = 0; a < count; ++a)
        for (int b = a + 1; b < std::min(count, a + 13); ++b) pairs.emplace_back(a, b);
    const auto colors = MaskColors::Assign(count, pairs);
    // A second call with the same input must choose the same colours.
    EXPECT_EQ(colors, MaskColors::Assign(count, pairs));
    EXPECT_TRUE(MaskColors::Check(colors, pairs).empty());
}

TEST(MaskColors, TheCheckFindsCloseColoursAndBlendsThatNameAThirdRegion) {
    // The fourth colour has red 4, as red is the lowest byte, and so prints as #040000. It is only
    // 4 away from the first colour, and the third is the exact midpoint of the first two.
    const std::vector<std::uint32_t> colors = {0x000000, 0x404040, 0x202020, 0x000004};
    // Only the first two colours are neighbours, so theirs is the only blend tried. The expected
    // list has the close pair first, then the blends in the order of the region they hit.
    const auto faults = MaskColors::Check(colors, {{0, 1}});
    ASSERT_EQ(faults.size(), 3u);
    EXPECT_EQ(faults[0], "mask colours #040000 and #000000 are closer than three tolerances");
    EXPECT_EQ(faults[1], "a blend of #000000 and #404040 selects #202020");
    EXPECT_EQ(faults[2], "a blend of #000000 and #404040 selects #040000");
}
