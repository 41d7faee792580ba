/*
 * Drives the coloring screen of a booted game through simulated input and reads the outcome from
 * the controller, the screen stack and the store. One test writes its own tiny book to disk before
 * booting, so it knows where each region lies and in which order the blobs are counted; the other
 * searches the generated book for a page with a long palette. Both push the screen with a request
 * for a page, wait until the controller holds that page and let 1.5 seconds pass before touching
 * anything. Click points are computed from the live rectangles, so they follow zooming and
 * sliding.
 */
#include "GameFixture.h"

#include "coloring/Book.h"
#include "coloring/CanvasInput.h"
#include "coloring/ColoringController.h"
#include "coloring/ColoringRequest.h"
#include "coloring/ColoringScreenController.h"
#include "coloring/PaletteButton.h"
#include "coloring/PaletteUIController.h"
#include "coloring/PinchController.h"
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/gfx/Image.h"
#include "engine/gfx/Png.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "painting/PageFile.h"
#include "screens/ScreenManager.h"

#include <gtest/gtest.h>

#include <fstream>
#include <cmath>

namespace game_test {

namespace {

// Cell size in pixels and the grid's shape, which give pictures of 72 x 48. The blob centres and
// the tap positions derive from the same grid, so they stay in step with the pictures.
constexpr int CELL = 24, COLUMNS = 3, ROWS = 2;

// A baked book of one small page: a 3 x 2 grid of cells, number 1 the top row, number 2 the bottom one but its middle.
void WriteBook(const std::filesystem::path& root) {
    using engine::gfx::Image;
    // The folder name has to match the asset named in book.json below.
    const auto folder = root / "pages" / "tiny";
    std::filesystem::create_directories(folder);
    const int w = COLUMNS * CELL, h = ROWS * CELL;
    Image main(w, h), mask(w, h), lines(w, h);
    // Gives each region its own mask color, the key that ties its pixels to its blob in page.json.
    // Region 3 gets red 130 and blue 140; over regions 0 to 5 both channels stay within 0 to 255.
    auto maskColor = [](int region) { return engine::Color(static_cast<float>(40 + 30 * region) / 255, 0.5f, static_cast<float>(200 - 20 * region) / 255, 1); };
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Regions are numbered along x first, then by row: x = 50, y = 30 gives 2 + 1 * 3 = 5.
            const int region = x / CELL + (y / CELL) * COLUMNS;
            // Region 1 is transparent in the mask and has no blob in page.json, which leaves five
            // regions to color.
            const bool inside = region != 1;
            main.SetPixel(x, y, region >= 3 ? engine::Color(0.9f, 0.4f, 0.3f, 1) : engine::Color(0.3f, 0.6f, 0.9f, 1));
            mask.SetPixel(x, y, inside ? maskColor(region) : engine::Color::Clear());
            lines.SetPixel(x, y, (x % CELL == 0 || y % CELL == 0) ? engine::Color(0, 0, 0, 1) : engine::Color::Clear());
        }
    }
    auto write = [&folder](const char* name, const Image& image) {
        const auto bytes = engine::gfx::Png::Encode(image);
        // The stream is a temporary, so the file is flushed and closed when this statement ends,
        // before the game reads it.
        std::ofstream(folder / name, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    };
    write("main.png", main);
    write("mask.png", mask);
    write("lines.png", lines);
    // Writes the mask color as text from the same formula as the picture, so the two can't drift
    // apart. The buffer holds '#', six digits and the terminating zero.
    auto hex = [&maskColor](int region) {
        const auto c = maskColor(region);
        char text[8];
        std::snprintf(text, sizeof text, "#%02x%02x%02x", static_cast<int>(std::lround(c.r * 255)), static_cast<int>(std::lround(c.g * 255)),
                      static_cast<int>(std::lround(c.b * 255)));
        return std::string(text);
    };
    auto blob = [&hex](int region) {
        const float cx = (static_cast<float>(region % COLUMNS) + 0.5f) / COLUMNS, cy = (static_cast<float>(region / COLUMNS) + 0.5f) / ROWS;
        return "{\"mask\":\"" + hex(region) + "\",\"center\":[" + std::to_string(cx) + "," + std::to_string(cy) + "],\"area\":0.16,\"remoteness\":0.15}";
    };
    // The order of the blobs matters: 3, 4, 5, then 0, 2 is the order of the digits in the saved
    // progress that the test compares.
    std::ofstream(folder / "page.json") << "{\"width\":" << w << ",\"height\":" << h << ",\"groups\":[{\"color\":\"#e05030\",\"blobs\":[" << blob(3)
                                        << "," << blob(4) << "," << blob(5) << "]},{\"color\":\"#4090e0\",\"blobs\":[" << blob(0) << "," << blob(2)
                                        << "]}]}";
    // The blobCount of 5 equals the number of blobs listed in page.json.
    std::ofstream(root / "pages" / "book.json") << R"({"pages":[{"asset":"tiny","blobCount":5,"unlockLevel":0,"rewarded":false}]})";
}

// Centre of a region as fractions of the picture, by the same formula as the blob centres: region
// 4 gives (0.5, 0.75).
engine::Vec2 CellCentre(int region) {
    return {(static_cast<float>(region % COLUMNS) + 0.5f) / COLUMNS, (static_cast<float>(region / COLUMNS) + 0.5f) / ROWS};
}

} // namespace

TEST(ColoringBook, APlayerColoursAWholePageAndTheWinClosesTheScreen) {
    GameFixture f;
    f.generatedRoot = f.data / "generated";
    WriteBook(f.generatedRoot);
    f.Boot();
    ASSERT_TRUE(f.RunUntil([&f] { return f.TopScreen() == "StartScreen"; }));

    // The album opens a page with a coloring request.
    std::vector<std::string> calls;
    // The two callbacks only log their names, so the test can check both how often and in what
    // order they come.
    auto request = std::make_shared<coloring::ColoringRequest>(
        app::PageID(0), engine::Vec2{540, 300}, [&calls](const std::shared_ptr<painting::PageData>&) { calls.push_back("won"); },
        [&calls](const std::shared_ptr<painting::PageData>&) { calls.push_back("bumped"); });
    f.game->Screens()->Push(coloring::ColoringScreenController::SCREEN_ID, request, {});
    auto* controller = f.game->GetEngine().FindObjectOfType<coloring::ColoringController>(true);
    ASSERT_TRUE(controller);
    ASSERT_TRUE(f.RunUntil([controller] { return controller->Page() != nullptr; }));
    // A first-time player is flown in to the first region of number 1, then zooms out with the wheel.
    f.Run(1.5);
    EXPECT_GT(controller->m_pinchController->CurrentScale(), 1.5f);
    // The pointer is placed first, then the wheel takes the scale from above 1.5 back to 1.
    engine::Input::Move({540, 1060});
    engine::Input::Wheel({0, -5});
    f.Run(1);
    EXPECT_NEAR(controller->m_pinchController->CurrentScale(), 1.0f, 0.01f);

    auto* input = f.game->GetEngine().FindObjectOfType<coloring::CanvasInput>();
    auto* picture = input->GetNode().GetComponent<engine::ui::RectTransform>();
    // Turns the fractions into offsets from the picture's middle: region 0 lies a third of the
    // width and a quarter of the height before it. The conversion to screen happens at each tap,
    // so it uses the current zoom and position.
    auto tap = [&f, picture](int region) {
        const auto p = CellCentre(region);
        const auto size = picture->Size();
        const auto point = picture->LocalToScreen({(p.x - 0.5f) * size.x, (p.y - 0.5f) * size.y});
        engine::Input::Click(point);
        f.Run(0.25);
    };
    auto* palette = f.game->GetEngine().FindObjectOfType<coloring::PaletteUIController>();
    // Takes a zero-based group, so number 2 on the palette is group 1. The index is not checked
    // against the palette's size.
    auto pick = [&f, palette](int group) {
        auto* rect = palette->Buttons()[static_cast<std::size_t>(group)]->GetNode().GetComponent<engine::ui::RectTransform>();
        const auto point = rect->LocalToScreen(rect->GetRect().Center());
        engine::Input::Click(point);
        f.Run(0.25);
    };

    // Number 2 first, through its palette button; then number 1 comes by itself.
    pick(1);
    EXPECT_EQ(controller->SelectedGroup(), 1);
    tap(0);
    tap(2);
    // One digit per blob in page.json order: regions 0 and 2 are listed last, so they set the last
    // two digits.
    EXPECT_EQ(f.store->GetString("PageProgress_0"), "00011");
    EXPECT_EQ(controller->SelectedGroup(), 0);
    tap(3);
    tap(4);
    tap(5);
    EXPECT_EQ(f.store->GetString("PageProgress_0"), "11111");
    EXPECT_EQ(calls, (std::vector<std::string>{"won"}));
    // Winning doesn't close the screen at once: "won" is already logged while the screen is still
    // on top, and "bumped" follows by the time it has gone.
    EXPECT_EQ(f.TopScreen(), coloring::ColoringScreenController::SCREEN_ID);

    ASSERT_TRUE(f.RunUntil([&f] { return f.TopScreen() == "StartScreen"; }, 10));
    EXPECT_EQ(calls, (std::vector<std::string>{"won", "bumped"}));
    EXPECT_EQ(f.package->CountOf("ExtraLevelCompleted"), 1u);
    f.Run(1);
    // The controller is still used after its screen has closed: it has let go of the page, while
    // the stored progress remains.
    EXPECT_EQ(controller->Page(), nullptr);
    EXPECT_EQ(f.store->GetString("PageProgress_0"), "11111");
}

// The palette of a page with more numbers than the strip shows is dragged
// sideways with the mouse: it slides along, stays at its height, and the
// button the drag began on is not picked.
TEST(ColoringBook, DraggingThePaletteSlidesItSidewaysWithoutPickingANumber) {
    GameFixture f;
    f.generatedRoot = GAME_GENERATED_DIR;
    f.Boot();
    ASSERT_TRUE(f.RunUntil([&f] { return f.TopScreen() == "StartScreen"; }));
    int page = -1;
    // Stops at the first page with at least eight colors. If none has that many, page stays -1 and
    // the assertion below ends the test before it is used.
    for (int i = 0; i < f.game->ColoringBook()->PageCount() && page < 0; ++i)
        if (painting::PageFile::ReadHeader(std::filesystem::path(GAME_GENERATED_DIR) / "pages" /
                                           f.game->ColoringBook()->GetPageMetadata(app::PageID(i)).PageReference() / "page.json")
                .palette.size() >= 8)
            page = i;
    ASSERT_GE(page, 0) << "a page with eight numbers or more";
    f.game->Screens()->Push(coloring::ColoringScreenController::SCREEN_ID, std::make_shared<coloring::ColoringRequest>(app::PageID(page), engine::Vec2{540, 300}), {});
    auto* controller = f.game->GetEngine().FindObjectOfType<coloring::ColoringController>(true);
    ASSERT_TRUE(controller);
    ASSERT_TRUE(f.RunUntil([controller] { return controller->Page() != nullptr; }));
    f.Run(1.5);
    auto* palette = f.game->GetEngine().FindObjectOfType<coloring::PaletteUIController>();
    ASSERT_TRUE(palette);
    // Measures the button's current place on screen, so calling it before and after the drag shows
    // how far the strip moved.
    auto screenCentre = [](const coloring::PaletteButton& b) {
        auto* rect = b.GetNode().GetComponent<engine::ui::RectTransform>();
        return rect->LocalToScreen(rect->GetRect().Center());
    };
    const auto& buttons = palette->Buttons();
    const int selected = controller->SelectedGroup();
    const auto third = screenCentre(*buttons.at(2));
    const auto before = third;
    engine::Input::Drag(third, third - engine::Vec2{300, 0}, 8);
    f.Run(0.5);
    const auto after = screenCentre(*buttons.at(2));
    // The pointer travels 300 to the left but a shift of just over 100 is enough, so the strip
    // needn't follow it exactly.
    EXPECT_LT(after.x, before.x - 100) << "the strip follows the drag";
    EXPECT_NEAR(after.y, before.y, 0.5f) << "and stays at its height";
    EXPECT_EQ(controller->SelectedGroup(), selected) << "a drag picks no number";
}

} // namespace game_test
