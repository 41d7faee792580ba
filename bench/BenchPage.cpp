/*
 * Draws a synthetic coloring page and delivers it both as live page data and as PNG bytes. Each
 * pixel first gets a region number, the disc's or that of the nearest seed, and its mask colour,
 * its picture colour and the border lines follow from that number. One colour function fills both
 * the mask and the palette, which is what lets a palette entry be found again in the mask. Pages
 * are kept per size and grid, so callers asking for the same one share a single page object.
 */
#include "BenchPage.h"

#include "engine/gfx/Png.h"
#include "tests/support/GeneratedPage.h"

#include <cmath>
#include <algorithm>
#include <map>
#include <tuple>

using namespace engine;
using namespace engine::gfx;

namespace {

// Colours stay distinct for regions 0 to 6143: red repeats every 64 regions, green every 1024, and
// blue falls by 40 per 1024 until it reaches 0. Region 400, the disc of a 20 x 20 grid, becomes
// (64, 104, 200).
Pixel MaskPixel(int region) {
    // Distinct, well separated colours: region number in r, g and b.
    const auto r = static_cast<std::uint32_t>(region);
    return PackPixel((r % 64) * 4, ((r / 64) % 16) * 16 + 8, 200 - (r / 1024) * 40, 255);
}

BenchPage Make(int width, int height, int grid) {
    const int GRID = grid;
    const float cellW = static_cast<float>(width) / GRID, cellH = static_cast<float>(height) / GRID;
    const auto cells = static_cast<std::size_t>(GRID) * static_cast<std::size_t>(GRID);
    std::vector<float> sx(cells), sy(cells);
    for (int i = 0; i < GRID * GRID; ++i) {
        // The jitter keeps a seed between 0.15 and 0.85 of its cell, so seeds of adjacent cells
        // stay at least 0.3 of a cell apart.
        sx[static_cast<std::size_t>(i)] = (static_cast<float>(i % GRID) + 0.15f + 0.7f * static_cast<float>(PixelHash(i * 2u) % 1000) / 1000.0f) * cellW;
        sy[static_cast<std::size_t>(i)] = (static_cast<float>(i / GRID) + 0.15f + 0.7f * static_cast<float>(PixelHash(i * 2u + 1) % 1000) / 1000.0f) * cellH;
    }
    const int disc = GRID * GRID;
    const float dcx = width * 0.37f, dcy = height * 0.61f;
    const float dr = std::sqrt(0.02f * static_cast<float>(width) * static_cast<float>(height) / 3.14159265f);

    auto main = std::make_shared<Image>(width, height), mask = std::make_shared<Image>(width, height), lines = std::make_shared<Image>(width, height);
    std::vector<int> region(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        const int gy = static_cast<int>(static_cast<float>(y) / cellH);
        for (int x = 0; x < width; ++x) {
            int best = 0;
            const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
            if ((px - dcx) * (px - dcx) + (py - dcy) * (py - dcy) < dr * dr) {
                best = disc;
            } else {
                const int gx = static_cast<int>(static_cast<float>(x) / cellW);
                float bestD = 1e30f;
                // At most nine seeds are compared, so the cost per pixel does not grow with the
                // grid.
                for (int j = std::max(0, gy - 1); j <= std::min(GRID - 1, gy + 1); ++j)
                    for (int i = std::max(0, gx - 1); i <= std::min(GRID - 1, gx + 1); ++i) {
                        const int s = j * GRID + i;
                        const float ddx = px - sx[static_cast<std::size_t>(s)], ddy = py - sy[static_cast<std::size_t>(s)];
                        const float d = ddx * ddx + ddy * ddy;
                        if (d < bestD) {
                            bestD = d;
                            best = s;
                        }
                    }
            }
            region[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)] = best;
            mask->Row(y)[x] = MaskPixel(best);
            const std::uint32_t h = PixelHash(static_cast<std::uint32_t>(best) + 77u);
            // Halved hash bytes leave room for the gradient of 0 to 63 across the page: 127 + 63 =
            // 190 fits a channel.
            main->Row(y)[x] = PackPixel((h & 0xFF) / 2 + static_cast<std::uint32_t>(x * 64 / width), ((h >> 8) & 0xFF) / 2 + static_cast<std::uint32_t>(y * 64 / height),
                                        (h >> 16) & 0xFF, 255);
        }
    }
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const std::size_t i = static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
            // Comparing with the right and lower neighbours alone marks one side of a border,
            // which keeps the line thin.
            const bool edge = (x + 1 < width && region[i + 1] != region[i]) || (y + 1 < height && region[i + static_cast<std::size_t>(width)] != region[i]);
            lines->Row(y)[x] = edge ? PackPixel(20, 20, 20, 255) : 0u;
        }
    main->Apply();
    mask->Apply();
    lines->Apply();

    BenchPage out;
    // At most 32 regions a number, as page data keeps them.
    const int groups = std::max(GRID, (disc + 1 + 31) / 32);
    std::vector<painting::BlobGroup> palette(static_cast<std::size_t>(groups));
    for (int r = 0; r <= disc; ++r) {
        const Color c = ToColor(MaskPixel(r));
        palette[static_cast<std::size_t>(r % groups)].Blobs().emplace_back(c, Vec2());
        out.regionColors.push_back(c);
    }
    out.discColor = ToColor(MaskPixel(disc));
    out.discCenter = Vec2(dcx / static_cast<float>(width), dcy / static_cast<float>(height));
    out.mainPng = Png::Encode(*main);
    out.maskPng = Png::Encode(*mask);
    out.linePng = Png::Encode(*lines);
    out.page = AssemblePage(main, mask, lines, std::move(palette));
    return out;
}

} // namespace

const BenchPage& BenchPage::Get(int width, int height, int grid) {
    // Map nodes do not move when others are added, so returned references stay valid. There is no
    // lock, so calls belong on one thread.
    static std::map<std::tuple<int, int, int>, BenchPage> pages;
    auto it = pages.find({width, height, grid});
    if (it == pages.end()) it = pages.emplace(std::make_tuple(width, height, grid), Make(width, height, grid)).first;
    return it->second;
}
