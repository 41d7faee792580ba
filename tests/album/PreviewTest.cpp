/*
 * Exercises the preview cache on a real temporary folder, and the canvas snapshot on a really
 * painted canvas. The cache tests save and read through the cache, then look at the files under
 * Previews directly, so both the naming and the content on disk are pinned. Read and write
 * failures surface as missing textures and log messages, which the fixture catches in a log sink.
 * The snapshot test paints part of a page through the painter and samples single pixels of the
 * resulting picture.
 */
#include "album/CanvasToPreview.h"
#include "album/PreviewCache.h"

#include "PageFixture.h"
#include "engine/core/Log.h"
#include "engine/gfx/Png.h"
#include "engine/store/DataDirectory.h"
#include "tests/support/CraftedPng.h"

#include <gtest/gtest.h>
#include <spdlog/sinks/ringbuffer_sink.h>

#include <fstream>
#include <random>

namespace {

struct PreviewFolder {
    // Members are built in declaration order: the root must exist before the data directory, and
    // that before the cache. The random number keeps parallel runs out of each other's folders.
    std::filesystem::path root = std::filesystem::temp_directory_path() / ("previews-" + std::to_string(std::random_device{}()));
    std::shared_ptr<engine::DataDirectory> data = std::make_shared<engine::DataDirectory>(root);
    album::PreviewCache cache{data};
    std::shared_ptr<spdlog::sinks::ringbuffer_sink_mt> log = std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(16);

    // The logger outlives the fixture, so the destructor has to take the sink out again, or later
    // tests would keep logging into it.
    PreviewFolder() { engine::Log::AddSink(log); }
    ~PreviewFolder() {
        engine::Log::RemoveSink(log);
        std::filesystem::remove_all(root);
    }
    std::filesystem::path File(const char* name) const { return root / "Previews" / name; }
};

// One flat colour, so a check may sample any pixel.
std::shared_ptr<engine::gfx::Image> Filled(int w, int h, engine::Color c) {
    auto image = std::make_shared<engine::gfx::Image>(w, h);
    image->Fill(c);
    return image;
}

} // namespace

TEST(PreviewCache, KeepsOneFilePerPageAndKind) {
    PreviewFolder f;
    const app::PageID page(7);
    EXPECT_FALSE(f.cache.HasCachedPreview(page));
    EXPECT_FALSE(f.cache.GetCachedPreview(page).MainTexture);
    // The pair is main picture, then line picture. A null member writes no file.
    f.cache.SetCachedPreview(page, {Filled(256, 512, {1, 0, 0, 1}), nullptr});
    ASSERT_TRUE(std::filesystem::exists(f.File("Main_7.png")));
    EXPECT_FALSE(std::filesystem::exists(f.File("Line_7.png")));
    const auto decoded = engine::gfx::Png::Load(f.File("Main_7.png"));
    EXPECT_EQ(decoded->Width(), 256);
    EXPECT_EQ(decoded->Height(), 512);
    // A newer snapshot replaces the older one; an empty image leaves its file alone.
    f.cache.SetCachedPreview(page, {Filled(256, 512, {0, 0, 1, 1}), nullptr});
    // Red was saved first and blue second, so one pixel tells which snapshot is on disk.
    // Components of exactly 0 and 1 survive the trip through the PNG, which allows an exact
    // comparison.
    const auto read = f.cache.GetCachedPreview(page);
    ASSERT_TRUE(read.MainTexture);
    EXPECT_EQ(read.MainTexture->GetPixel(3, 3), (engine::Color{0, 0, 1, 1}));
    EXPECT_FALSE(read.LineTexture);
    // Only a line file counts as a cached preview too.
    f.cache.SetCachedPreview(app::PageID(8), {nullptr, Filled(4, 8, {0, 0, 0, 1})});
    EXPECT_TRUE(f.cache.HasCachedPreview(app::PageID(8)));
    EXPECT_FALSE(std::filesystem::exists(f.File("Main_8.png")));
    // Nothing half-written is left beside the files.
    for (const auto& entry : std::filesystem::directory_iterator(f.root / "Previews")) EXPECT_EQ(entry.path().extension(), ".png");
}

TEST(PreviewCache, FileErrorsAreReportedAndShowNoPicture) {
    PreviewFolder f;
    // Nothing has been saved yet, so the folder is made by hand for the planted file.
    std::filesystem::create_directories(f.root / "Previews");
    std::ofstream(f.File("Main_3.png")) << "not a picture";
    const auto read = f.cache.GetCachedPreview(app::PageID(3));
    EXPECT_FALSE(read.MainTexture);
    // Must be fatal: back() on an empty list is undefined.
    ASSERT_FALSE(f.log->last_formatted().empty());
    EXPECT_NE(f.log->last_formatted().back().find("Main_3.png"), std::string::npos);
    // A crafted header claiming a huge picture is refused like any broken file, without taking the memory.
    const auto huge = PngClaimingSize(100000, 100000);
    // Binary mode keeps the platform from translating newline bytes inside the PNG data.
    std::ofstream(f.File("Line_3.png"), std::ios::binary).write(reinterpret_cast<const char*>(huge.data()), static_cast<std::streamsize>(huge.size()));
    EXPECT_FALSE(f.cache.GetCachedPreview(app::PageID(3)).LineTexture);
    // Main_3.png is still broken here, so this relies on the message about the line file being the
    // last one logged.
    EXPECT_NE(f.log->last_formatted().back().find("Line_3.png"), std::string::npos);
    EXPECT_NE(f.log->last_formatted().back().find("larger than 8192 x 8192"), std::string::npos) << f.log->last_formatted().back();
    // A folder where the file should go makes the write fail; the game goes on.
    std::filesystem::create_directories(f.File("Main_4.png"));
    EXPECT_NO_THROW(f.cache.SetCachedPreview(app::PageID(4), {Filled(256, 512, {1, 1, 1, 1}), nullptr}));
    EXPECT_NE(f.log->last_formatted().back().find("cannot be written"), std::string::npos);
    // A failed write must clean up its temporary file as well, not just a successful one.
    EXPECT_FALSE(std::filesystem::exists(f.root / "Previews" / "Main_4.png.tmp"));
}

using CanvasToPreviewTest = PageFixture;

TEST_F(CanvasToPreviewTest, SnapshotsColourAndLinesAtPreviewSize) {
    auto canvas = painter.CreateCanvas(painting::CreateCanvasParameters(page, painting::CanvasLayers::PlaySetup));
    // The left half of the regions painted.
    std::vector<engine::Color> colors;
    for (int i = 0; i < REGIONS - 1; ++i) {
        // Takes four indices out of every eight: 0 to 3 are painted, 4 to 7 skipped, 8 to 11
        // painted again.
        if (i % 8 < 4) colors.push_back(MaskColor(i));
    }
    painter.PaintBatch(canvas, colors);
    auto image = album::CanvasToPreview::CreatePreviewTexture(painter, canvas);
    ASSERT_EQ(image->Width(), 256);
    ASSERT_EQ(image->Height(), 512);
    // Painted regions show the picture's colour, clean ones do not; the top row holds the lines.
    const auto painted = image->GetPixel(32, 200);
    // With eight regions across 256 pixels each is 32 wide: x = 32 falls in column 1, painted, and
    // x = 224 in column 7, clean.
    const auto clean = image->GetPixel(224, 200);
    EXPECT_NE(painted, clean);
    // Row 511 is the top one, as y counts upwards. A low red value means a dark line.
    EXPECT_LT(image->GetPixel(128, 511).r, 0.2f);
    painter.FinishCanvas(canvas);
}
