/*
 * Lays the values of a JSON file over settings the caller passes in, then checks the merged
 * result. The settings arrive by value, so the caller's own copy stays as it was and the changed
 * one is returned. Reads can be layered by passing the result of one as the defaults of the next.
 */
#include "tools/page_baker/BakeSettings.h"

#include "engine/assets/JsonDocument.h"

namespace page_baker {

BakeSettings BakeSettings::Read(const std::filesystem::path& file, BakeSettings s) {
    const auto doc = engine::JsonDocument::Load(file);
    const auto root = doc->Root();
    root.AllowOnly({"comment", "size", "margin", "lineLevel", "fillWidth", "minFillWidth", "fillShare", "joinGroups", "colorClasses", "speckArea", "speckReach",
                    "minRemoteness", "separatorWidth", "groupDistance", "maxGroups", "maxRegions", "minLineFraction", "linesOnly", "crop"});
    // Each read falls back to the value already in s: a file with only \"size\": 1024 leaves the
    // margin at the 32 of the struct's defaults, which Scale() then halves the meaning of, as 1024
    // / 2048 is 0.5.
    s.size = root.Int("size", s.size);
    s.margin = root.Number("margin", s.margin);
    s.lineLevel = root.Number("lineLevel", s.lineLevel);
    s.fillWidth = root.Number("fillWidth", s.fillWidth);
    s.minFillWidth = root.Number("minFillWidth", s.minFillWidth);
    s.colorClasses = root.Int("colorClasses", s.colorClasses);
    s.speckArea = root.Number("speckArea", s.speckArea);
    s.speckReach = root.Number("speckReach", s.speckReach);
    s.minRemoteness = root.Number("minRemoteness", s.minRemoteness);
    s.separatorWidth = root.Number("separatorWidth", s.separatorWidth);
    s.groupDistance = root.Number("groupDistance", s.groupDistance);
    s.maxGroups = root.Int("maxGroups", s.maxGroups);
    s.maxRegions = root.Int("maxRegions", s.maxRegions);
    s.minLineFraction = root.Number("minLineFraction", s.minLineFraction);
    s.linesOnly = root.Bool("linesOnly", s.linesOnly);
    if (auto crop = root.Find("crop")) {
        const auto items = crop->Items();
        // The count is settled first, because the loop below indexes four items.
        if (items.size() != 4) crop->Fail("expected [x, y, width, height]");
        std::array<double, 4> c{};
        for (std::size_t i = 0; i < 4; ++i) c[i] = items[i].AsNumber();
        // Only width and height must be positive; x and y may be negative, as a drawing's units
        // can start below zero.
        if (c[2] <= 0 || c[3] <= 0) crop->Fail("expected a positive width and height");
        s.crop = c;
    }
    // Checked after merging, so limits hold for values from the caller's defaults as well as for
    // those from the file.
    if (s.size < 16 || s.size > 8192) root["size"].Fail("expected a size from 16 to 8192");
    if (s.colorClasses < 2 || s.colorClasses > 256) root["colorClasses"].Fail("expected 2 to 256 colour classes");
    if (s.maxGroups < 1) root["maxGroups"].Fail("expected at least one group");
    return s;
}

} // namespace page_baker
