/*
 * Places pictures on a canvas, renders them into a half-size frame and reads its pixels back, with
 * all positions given in screen pixels. At and CountNot read the frame stored by the last Draw,
 * which is null until Draw has run. Each fixture has its own temporary sprite folder and deletes
 * it at the end.
 */
#include "DrawFixture.h"

#include "engine/gfx/Png.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <random>

using namespace engine;

namespace {

std::filesystem::path FreshFolder() {
    std::random_device rd;
    auto folder = std::filesystem::temp_directory_path() / ("draw-test-" + std::to_string(rd()));
    std::filesystem::create_directories(folder);
    return folder;
}

} // namespace

// Compares each channel on its own and ignores alpha.
bool Near(Color a, Color b, float tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

// spriteFolder is declared before sprites, so the folder exists when the library receives it.
DrawFixture::DrawFixture() : spriteFolder(FreshFolder()), sprites(spriteFolder) {}

DrawFixture::~DrawFixture() { std::filesystem::remove_all(spriteFolder); }

ui::Image& DrawFixture::Box(Node& parent, const std::string& name, float x, float y, float w, float h, Color color) {
    auto& node = parent.CreateChild(name);
    auto& rect = node.AddComponent<ui::RectTransform>();
    auto* parentRect = parent.GetComponent<ui::RectTransform>();
    // The parent needs a RectTransform. The position is relative to its lower-left corner: with
    // that corner at x = 100, a box at x = 130 is anchored at 30.
    const Vec2 parentMin = parentRect->LocalToWorld(parentRect->GetRect().Min());
    rect.SetAnchors({0, 0}, {0, 0});
    rect.SetPivot({0, 0});
    rect.SetSizeDelta({w, h});
    rect.SetAnchoredPosition({x - parentMin.x, y - parentMin.y});
    auto& image = node.AddComponent<ui::Image>();
    image.SetColor(color);
    return image;
}

std::shared_ptr<gfx::Image> DrawFixture::Solid(int w, int h, Color color) {
    auto image = std::make_shared<gfx::Image>(w, h);
    image->Fill(color);
    image->Apply();
    return image;
}

void DrawFixture::Draw() {
    renderer.Render();
    frame = renderer.ReadPixels();
    // DRAW_TEST_FRAMES=<folder> keeps the frames to look at.
    if (const char* folder = std::getenv("DRAW_TEST_FRAMES"); folder && *folder) {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "." + info->name() + "-" + std::to_string(++frames) + ".png";
        // Names of parameterised tests contain slashes, which would be read as folders.
        std::replace(name.begin(), name.end(), '/', '_');
        gfx::Png::Save(*frame, std::filesystem::path(folder) / name);
    }
}

Color DrawFixture::At(float x, float y) const {
    return frame->GetPixel(static_cast<int>(x * SCALE), static_cast<int>(y * SCALE));
}

int DrawFixture::CountNot(Color color, float x, float y, float w, float h) const {
    int count = 0;
    // The result counts frame pixels, not screen pixels: a 10 x 10 rectangle at (0, 0) covers 5 x
    // 5 = 25 of them.
    for (int py = static_cast<int>(y * SCALE); py < static_cast<int>((y + h) * SCALE); ++py) {
        for (int px = static_cast<int>(x * SCALE); px < static_cast<int>((x + w) * SCALE); ++px) {
            // Parts outside the frame are skipped and not counted as different.
            if (px < 0 || py < 0 || px >= frame->Width() || py >= frame->Height()) continue;
            if (!Near(frame->GetPixel(px, py), color, 0.05f)) ++count;
        }
    }
    return count;
}
