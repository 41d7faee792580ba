// Headless screenshots keep the portrait picture's shape at any size: a wide or
// square one shows the picture of a tall one, smaller, centred on black, as the
// window does.

#include "app/Game.h"
#include "desktop/PortraitFrame.h"
#include "desktop/Screenshot.h"
#include "engine/gfx/Png.h"
#include "engine/store/MemorySettingsStore.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <sstream>

namespace {

namespace fs = std::filesystem;

struct FrameCase {
    int width, height;
    engine::gfx::RectInt frame;
};

TEST(PortraitFrameTest, IsTheLargestNineBySixteenPictureThatFitsCentred) {
    const FrameCase cases[] = {
        {1080, 1920, {0, 0, 1080, 1920}}, // the phone's own shape: all of it
        {540, 960, {0, 0, 540, 960}},
        {960, 540, {328, 1, 303, 538}},  // wide: bars left and right
        {1000, 1000, {219, 0, 562, 999}}, // square
        {540, 1500, {0, 270, 540, 960}},  // taller than the phone: bars above and below
        {0, 0, {0, 0, 1, 1}},             // never an empty picture
    };
    for (const auto& c : cases) {
        const auto frame = desktop::PortraitFrame(c.width, c.height);
        EXPECT_EQ(frame.x, c.frame.x) << c.width << "x" << c.height;
        EXPECT_EQ(frame.y, c.frame.y) << c.width << "x" << c.height;
        EXPECT_EQ(frame.width, c.frame.width) << c.width << "x" << c.height;
        EXPECT_EQ(frame.height, c.frame.height) << c.width << "x" << c.height;
    }
}

// A screenshot of the settled first screen of a fresh game, at the size asked for.
std::shared_ptr<engine::gfx::Image> Screenshot(int width, int height, const fs::path& folder) {
    const std::string size = std::to_string(width) + "x" + std::to_string(height);
    app::Game game(app::GameOptions{GAME_CONTENT_DIR, folder / ("data-" + size), std::make_shared<engine::MemorySettingsStore>(), nullptr});
    game.Boot();
    desktop::ScreenshotOptions options;
    options.file = folder / (size + ".png");
    options.width = width;
    options.height = height;
    std::ostringstream log;
    if (desktop::TakeScreenshot(game, options, fs::path(GAME_GENERATED_DIR) / "sprites", log) != 0) return nullptr;
    return engine::gfx::Png::Load(options.file);
}

// Mean difference per channel (0..255) between the part of `shot` inside
// `frame` (origin top-left) and `reference` scaled to that part.
double DifferenceInFrame(const engine::gfx::Image& shot, engine::gfx::RectInt frame, const engine::gfx::Image& reference) {
    double sum = 0;
    for (int y = 0; y < frame.height; ++y) {
        for (int x = 0; x < frame.width; ++x) {
            // Image rows run bottom first.
            const auto a = shot.PixelAt(frame.x + x, shot.Height() - 1 - (frame.y + y));
            const auto b = reference.PixelAt(x * reference.Width() / frame.width, reference.Height() - 1 - y * reference.Height() / frame.height);
            for (int shift = 0; shift < 24; shift += 8) sum += std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF));
        }
    }
    return sum / (3.0 * frame.width * frame.height);
}

// Pixels outside `frame` (origin top-left) that are not opaque black.
int LitOutside(const engine::gfx::Image& shot, engine::gfx::RectInt frame) {
    int lit = 0;
    for (int y = 0; y < shot.Height(); ++y) {
        for (int x = 0; x < shot.Width(); ++x) {
            const bool inside = x >= frame.x && x < frame.x + frame.width && y >= frame.y && y < frame.y + frame.height;
            if (!inside && shot.PixelAt(x, shot.Height() - 1 - y) != engine::gfx::PackPixel(0, 0, 0, 255)) ++lit;
        }
    }
    return lit;
}

TEST(ScreenshotTest, AWideOrSquareScreenshotShowsTheTallPictureUnstretchedOnBlack) {
    std::random_device rd;
    const fs::path folder = fs::temp_directory_path() / ("screenshot-test-" + std::to_string(rd()));
    const auto tall = Screenshot(540, 960, folder);
    ASSERT_TRUE(tall);
    ASSERT_EQ(tall->Width(), 540);
    ASSERT_EQ(tall->Height(), 960);
    for (const auto& [width, height] : {std::pair{960, 540}, std::pair{1000, 1000}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        const auto shot = Screenshot(width, height, folder);
        ASSERT_TRUE(shot);
        ASSERT_EQ(shot->Width(), width);
        ASSERT_EQ(shot->Height(), height);
        const auto frame = desktop::PortraitFrame(width, height);
        EXPECT_EQ(LitOutside(*shot, frame), 0) << "the bars beside the picture are black";
        // Stretched, the picture would differ from the tall one everywhere.
        EXPECT_LT(DifferenceInFrame(*shot, frame, *tall), 6) << "the picture is the tall one, only smaller";
    }
    fs::remove_all(folder);
}

} // namespace
