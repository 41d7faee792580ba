/*
 * Writes forty entries through a JsonLineLog with a small size limit, then reads the files left on
 * disk. It checks that live and numbered old files stay within the limit and that no line is lost
 * between the two newest.
 */
#include "platform/JsonLineLog.h"

#include "ServiceFixture.h"

#include <gtest/gtest.h>

#include <fstream>

using platform::JsonLineLog;

namespace {

std::vector<std::string> LinesOf(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

} // namespace

TEST(JsonLineLog, RotatesBySizeAndKeepsTheLastFewFiles) {
    TempDataDirectory dir;
    const auto clock = [] { return std::chrono::system_clock::time_point{}; };
    {
        // An earlier run left a file close to the limit.
        std::ofstream(dir.root / "analytics.jsonl") << std::string(150, 'x') << "\n";
    }
    // 200 is the size limit in bytes and 2 the number of old files kept. The 150 characters
    // already on disk count towards the limit.
    JsonLineLog log(dir.Directory(), "analytics.jsonl", clock, 200, 2);
    for (int i = 0; i < 40; ++i) log.Write("Event", {{"n", i}});

    const auto file = dir.root / "analytics.jsonl";
    for (const auto& path : {file, dir.root / "analytics.jsonl.1", dir.root / "analytics.jsonl.2"}) {
        ASSERT_TRUE(std::filesystem::exists(path)) << path;
        EXPECT_LE(std::filesystem::file_size(path), 200u) << path;
    }
    EXPECT_FALSE(std::filesystem::exists(dir.root / "analytics.jsonl.3")) << "only the last two old files are kept";
    // The newest line is in the live file, the one before it no later than the newest old file.
    const auto live = LinesOf(file);
    ASSERT_FALSE(live.empty());
    EXPECT_NE(live.back().find("\"n\":39"), std::string::npos) << live.back();
    const auto older = LinesOf(dir.root / "analytics.jsonl.1");
    ASSERT_FALSE(older.empty());
    // Entries run on without a gap across the rotation: if the live file holds 3 lines (37, 38,
    // 39), the newest old file must end with 39 - 3 = 36.
    EXPECT_NE(older.back().find("\"n\":" + std::to_string(39 - static_cast<int>(live.size()))), std::string::npos) << older.back();
}
