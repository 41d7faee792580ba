#pragma once

#include "engine/gfx/Image.h"
#include "painting/PageData.h"
#include "tests/support/GeneratedPage.h"

#include <memory>
#include <vector>

namespace coloring_test {

// A small page for exact behaviours: a row-major grid of square regions of
// CELL pixels, `columns` wide, grouped into numbers as given (region indices
// per number). Cells outside every number are outside all regions (transparent
// in the mask). Label centres are the cell centres, the remoteness half a cell.
struct TestPage {
    static constexpr int CELL = 16;

    static engine::Color MaskColor(int region) {
        return {static_cast<float>(20 + region * 9) / 255.0f, static_cast<float>(200 - region * 7) / 255.0f, 90.0f / 255.0f, 1};
    }
    static engine::Color PaintColor(int number) {
        static const engine::Color colors[] = {{0.9f, 0.3f, 0.2f, 1}, {0.2f, 0.6f, 0.9f, 1}, {0.95f, 0.85f, 0.2f, 1}, {0.1f, 0.1f, 0.1f, 1}};
        return colors[number % 4];
    }

    static std::shared_ptr<painting::PageData> Make(const std::vector<std::vector<int>>& numbers, int columns, int rows) {
        using engine::gfx::Image;
        const int w = columns * CELL, h = rows * CELL;
        auto main = std::make_shared<Image>(w, h), mask = std::make_shared<Image>(w, h), lines = std::make_shared<Image>(w, h);
        std::vector<int> numberOf(static_cast<std::size_t>(columns * rows), -1);
        for (std::size_t n = 0; n < numbers.size(); ++n)
            for (int r : numbers[n]) numberOf[static_cast<std::size_t>(r)] = static_cast<int>(n);
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                const int region = x / CELL + (y / CELL) * columns;
                const int number = numberOf[static_cast<std::size_t>(region)];
                main->SetPixel(x, y, number >= 0 ? PaintColor(number) : engine::Color(1, 1, 1, 1));
                mask->SetPixel(x, y, number >= 0 ? MaskColor(region) : engine::Color::Clear());
                const bool border = x % CELL == 0 || y % CELL == 0;
                lines->SetPixel(x, y, border ? engine::Color(0, 0, 0, 1) : engine::Color::Clear());
            }
        }
        std::vector<painting::BlobGroup> palette;
        for (std::size_t n = 0; n < numbers.size(); ++n) {
            painting::BlobGroup group;
            group.SetRepresentingColor(PaintColor(static_cast<int>(n)));
            for (int r : numbers[n]) group.Blobs().emplace_back(MaskColor(r), Center(r, columns, rows), 1.0f / static_cast<float>(columns * rows),
                                                              0.5f / static_cast<float>(std::max(columns, rows)));
            palette.push_back(std::move(group));
        }
        return AssemblePage(main, mask, lines, std::move(palette));
    }

    // The normalized centre of a cell.
    static engine::Vec2 Center(int region, int columns, int rows) {
        return {(static_cast<float>(region % columns) + 0.5f) / static_cast<float>(columns),
                (static_cast<float>(region / columns) + 0.5f) / static_cast<float>(rows)};
    }
};

} // namespace coloring_test
