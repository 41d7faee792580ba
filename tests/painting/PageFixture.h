#pragma once

#include "engine/gfx/Device.h"
#include "painting/BaseBrush.h"
#include "painting/Painter.h"
#include "tests/support/GeneratedPage.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

// A 64 x 32 page cut into a grid of 8 x 4 square regions of 8 px. Region i
// (column i % 8, row i / 8 from the bottom) has its own mask colour; region 31
// is outside the palette. The picture is a gradient, the line art one opaque
// black top row.
struct PageFixture : ::testing::Test {
    static constexpr int W = 64, H = 32, CELL = 8, REGIONS = 32;

    static engine::Color MaskColor(int region) {
        return {static_cast<float>(10 + region * 7) / 255.0f, 50.0f / 255.0f, static_cast<float>(220 - region * 5) / 255.0f, 1};
    }
    static int RegionAt(int x, int y) { return x / CELL + (y / CELL) * (W / CELL); }
    static engine::gfx::Pixel MainPixel(int x, int y) {
        return engine::gfx::PackPixel(static_cast<std::uint32_t>(x * 4), static_cast<std::uint32_t>(y * 8), 128, 255);
    }

    engine::gfx::Device device;
    std::shared_ptr<painting::PageData> page = MakePage();
    painting::Painter painter{painting::PainterShaders::Default(), device};
    double now = 0;

    PageFixture() {
        painter.Clock().SetSource([this] { return now; });
    }

    static std::shared_ptr<painting::PageData> MakePage() {
        using namespace engine::gfx;
        auto main = std::make_shared<Image>(W, H), mask = std::make_shared<Image>(W, H), lines = std::make_shared<Image>(W, H);
        for (int y = 0; y < H; ++y) {
            for (int x = 0; x < W; ++x) {
                main->Row(y)[x] = MainPixel(x, y);
                mask->SetPixel(x, y, MaskColor(RegionAt(x, y)));
                lines->Row(y)[x] = y == H - 1 ? PackPixel(0, 0, 0, 255) : 0u;
            }
        }
        std::vector<painting::BlobGroup> palette(2);
        for (int i = 0; i < REGIONS - 1; ++i) {
            auto& group = palette[i < 20 ? 0 : 1];
            group.Blobs().emplace_back(MaskColor(i), engine::Vec2((static_cast<float>(i % 8) + 0.5f) / 8, (static_cast<float>(i / 8) + 0.5f) / 4));
        }
        return AssemblePage(main, mask, lines, std::move(palette));
    }

    std::shared_ptr<painting::Canvas> Play() {
        return painter.CreateCanvas(painting::CreateCanvasParameters(page, painting::CanvasLayers::PlaySetup));
    }

    // Regions whose every pixel shows the picture, and that no other pixel is painted.
    static std::vector<int> PaintedRegions(const engine::gfx::Texture& paint) {
        std::vector<int> regions;
        for (int r = 0; r < REGIONS; ++r) {
            bool all = true;
            for (int y = (r / 8) * CELL; y < (r / 8 + 1) * CELL; ++y)
                for (int x = (r % 8) * CELL; x < (r % 8 + 1) * CELL; ++x) all = all && paint.PixelAt(x, y) == MainPixel(x, y);
            if (all) regions.push_back(r);
        }
        for (int y = 0; y < H; ++y) {
            for (int x = 0; x < W; ++x) {
                bool inPainted = false;
                for (int r : regions) inPainted = inPainted || RegionAt(x, y) == r;
                if (!inPainted) {
                    EXPECT_EQ(paint.PixelAt(x, y), 0u) << "stray paint at " << x << "," << y;
                }
            }
        }
        return regions;
    }
};
