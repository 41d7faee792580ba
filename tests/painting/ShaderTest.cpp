/*
 * Checks the grey picture and the hint layers pixel by pixel against simple formulas. The first
 * test compares whole-row results with the rule for a single pixel. The fixture tests highlight
 * regions, render one or two layers and work out the expected colour from the picture, its grey
 * value and the checker shade. Some set style values directly on the material of the canvas's
 * highlight animation, which the next render reads, so the highlight has to be made first.
 */
#include "PageFixture.h"

#include "engine/gfx/ShaderProperty.h"
#include "painting/CheckerboardShader.h"
#include "painting/GreyPicture.h"

using namespace painting;
using namespace engine::gfx;
using engine::Color;

TEST(GreyPicture, WholePictureMatchesThePerPixelRule) {
    // An odd width, so the vector loops and their tails both run; a picture
    // with translucent pixels and the same picture made opaque.
    for (const bool opaque : {false, true}) {
        SCOPED_TRACE(opaque ? "opaque" : "translucent");
        // 37 is one more than a multiple of 4 and five more than a multiple of 8, so groups of
        // either size leave pixels over.
        Image picture(37, 5);
        std::uint32_t seed = 1;
        for (std::size_t i = 0; i < picture.PixelCount(); ++i) {
            seed = seed * 1664525u + 1013904223u;
            // The high byte is alpha. Forcing it to 255 changes only the opacity, and both rounds
            // use the same colours.
            picture.Data()[i] = opaque ? (seed | 0xFF000000u) : seed;
        }
        picture.Apply();
        auto grey = GreyPicture::Of(picture);
        EXPECT_EQ(grey->Opaque(), opaque);
        EXPECT_EQ(GreyPicture::IsOpaque(picture), opaque);
        std::vector<Pixel> row(37);
        for (int y = 0; y < picture.Height(); ++y) {
            grey->ExpandRow(picture.Row(y), y, 0, picture.Width(), row.data());
            for (int x = 0; x < picture.Width(); ++x) {
                ASSERT_EQ(grey->PixelAt(picture, x, y), GreyPicture::Grey(picture.PixelAt(x, y))) << x << "," << y;
                ASSERT_EQ(row[static_cast<std::size_t>(x)], GreyPicture::Grey(picture.PixelAt(x, y))) << x << "," << y;
            }
            // A stretch from the middle of a row.
            grey->ExpandRow(picture.Row(y), y, 5, 20, row.data());
            // The stretch starts at x = 5 and is 20 pixels long, so it covers x = 5 to 24. Output
            // begins at the start of the buffer, hence x - 5.
            for (int x = 5; x < 25; ++x) ASSERT_EQ(row[static_cast<std::size_t>(x - 5)], GreyPicture::Grey(picture.PixelAt(x, y))) << x << "," << y;
        }
        // Asking again without a change returns the same object. After a write followed by Apply,
        // a new one is made.
        EXPECT_EQ(GreyPicture::Of(picture), grey);
        // New pixels make a new grey picture.
        picture.Data()[0] = 0u;
        picture.Apply();
        EXPECT_NE(GreyPicture::Of(picture), grey);
        // The pixel set to 0 has alpha 0, and a single such pixel is enough to end the opacity of
        // the picture that was opaque.
        EXPECT_FALSE(GreyPicture::IsOpaque(picture));
    }
}

namespace {
// The red channel stands for the grey level, as a grey pixel has the same value in all three
// colour channels.
std::uint32_t Grey(Pixel p) { return PixelR(GreyPicture::Grey(p)); }
// Strictly between, with the ends in either order. When a equals b the answer is false for every
// v, so callers have to leave that case out.
bool Between(std::uint32_t v, std::uint32_t a, std::uint32_t b) { return (v > a && v < b) || (v > b && v < a); }
} // namespace

TEST_F(PageFixture, HighlightLayerShowsTheCheckerWhereMarkedAndMixesByBlend) {
    auto canvas = Play();
    const std::vector<Color> first = {MaskColor(0)}, second = {MaskColor(1)};
    painter.HighlightBlob(canvas, first, 1);
    auto shade = [](int x, int y) { return CheckerboardShader::Shade(x, y, W, H); };

    auto target = painter.Render(canvas, canvas->Size(), CanvasLayers::HintHighlight);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 16; ++x) {
            const Pixel p = target->PixelAt(x, y);
            // Region 0 covers x = 0 to 7 and is marked, region 1 beside it is not. The first
            // highlight is at full blend at once, so its shades must match exactly.
            const std::uint32_t want = x < 8 ? shade(x, y) : Grey(MainPixel(x, y));
            ASSERT_EQ(p, PackPixel(want, want, want, 255)) << x << "," << y;
        }
    }

    auto anim = painter.HighlightBlob(canvas, second, 1);
    anim->Step();
    // Halfway through the fade region 0 moves from checker to grey and region 1 from grey to
    // checker. Both must therefore lie strictly between the two values.
    now = 0.5;
    anim->Step();
    target = painter.Render(canvas, canvas->Size(), CanvasLayers::HintHighlight);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 16; ++x) {
            const std::uint32_t v = PixelR(target->PixelAt(x, y));
            const std::uint32_t g = Grey(MainPixel(x, y));
            // Where the shade equals the grey value there is nothing between them, and Between
            // would fail.
            if (shade(x, y) != g) {
                EXPECT_TRUE(Between(v, g, shade(x, y))) << x << "," << y << ": " << v;
            }
        }
    }
    // Region 2 is in neither pattern, so it stays exactly grey during the fade.
    EXPECT_EQ(target->PixelAt(20, 3), GreyPicture::Grey(MainPixel(20, 3)));

    // Style inputs of the hint: no strength means the plain grey picture.
    canvas->HighlightAnimation->Material()->SetFloat("_Alpha", 0.0f);
    target = painter.Render(canvas, canvas->Size(), CanvasLayers::HintHighlight);
    EXPECT_EQ(target->PixelAt(9, 2), GreyPicture::Grey(MainPixel(9, 2)));
}

// The tutorial and rewarded hints: no checker, but the marked regions glow in
// their finished colour, half over the grey picture, brighter as the pulse rises.
TEST_F(PageFixture, HintStylesWithoutTheCheckerShowTheMarkedRegionsInTheirColour) {
    auto canvas = Play();
    const std::vector<Color> first = {MaskColor(0)};
    painter.HighlightBlob(canvas, first, 1);
    auto& mix = *canvas->HighlightAnimation->Material();
    // Strength 0 removes the checker, so whatever still shows in the marked region comes from the
    // tint and the glow.
    mix.SetFloat("_Alpha", 0.0f);
    mix.SetFloat("_Glow", 1.0f);
    mix.SetFloat("_Colored", 1.0f);
    struct Case {
        float glowT;
        std::uint32_t glowAdd;
    };
    // The glow adds 80 times _GlowT to each channel of the tint.
    for (const Case c : {Case{0.0f, 0}, Case{0.5f, 40}, Case{1.0f, 80}}) {
        SCOPED_TRACE(c.glowT);
        mix.SetFloat("_GlowT", c.glowT);
        auto target = painter.Render(canvas, canvas->Size(), CanvasLayers::HintHighlight);
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 16; ++x) {
                const Pixel p = target->PixelAt(x, y);
                const Pixel m = MainPixel(x, y);
                const std::uint32_t g = Grey(m);
                if (x >= 8) {
                    ASSERT_EQ(p, GreyPicture::Grey(m)) << x << "," << y;
                    continue;
                }
                // Every marked pixel the same way, whatever its checker shade.
                auto want = [&](std::uint32_t v) { return (g + std::min(255u, ((v * 255) >> 8) + c.glowAdd)) / 2.0; };
                // Blue, for example, is 128 across the picture: 128 * 255 >> 8 is 127, plus 80 at
                // full glow is 207, and the result is the mean of 207 and the grey value. The
                // tolerance of 1 allows for rounding.
                ASSERT_NEAR(PixelR(p), want(PixelR(m)), 1.0) << x << "," << y;
                ASSERT_NEAR(PixelG(p), want(PixelG(m)), 1.0) << x << "," << y;
                ASSERT_NEAR(PixelB(p), want(PixelB(m)), 1.0) << x << "," << y;
                ASSERT_EQ(PixelA(p), 255u);
            }
        }
    }
    // A glow without the tint lightens the marked regions; neither shows nothing.
    mix.SetFloat("_Colored", 0.0f);
    mix.SetFloat("_GlowT", 0.0f);
    auto target = painter.Render(canvas, canvas->Size(), CanvasLayers::HintHighlight);
    // Without the tint the glow mixes in white, so the expected value is the mean of the grey
    // value and 255.
    EXPECT_NEAR(PixelR(target->PixelAt(3, 2)), (Grey(MainPixel(3, 2)) + 255) / 2.0, 1.0);
    mix.SetFloat("_Glow", 0.0f);
    target = painter.Render(canvas, canvas->Size(), CanvasLayers::HintHighlight);
    EXPECT_EQ(target->PixelAt(3, 2), GreyPicture::Grey(MainPixel(3, 2)));
}

TEST_F(PageFixture, TutorialLayerShowsThePictureHalfwayOverTheHighlightedRegionsOnly) {
    auto canvas = Play();
    const std::vector<Color> marked = {MaskColor(2)};
    painter.HighlightBlob(canvas, marked, 1);
    // Over black, a half-covering layer comes out as half of the picture's value, which makes the
    // expected numbers easy to derive.
    canvas->BackgroundColor = Color::Black();
    auto target = painter.Render(canvas, canvas->Size(), CanvasLayers::Background | CanvasLayers::TutorialHighlight);
    for (int y = 0; y < 8; ++y) {
        // Region 2 covers x = 16 to 23, so the loop also checks four pixels on either side that
        // must stay background.
        for (int x = 12; x < 28; ++x) {
            const Pixel p = target->PixelAt(x, y);
            if (RegionAt(x, y) != 2) {
                ASSERT_EQ(p, PackPixel(0, 0, 0, 255)) << x << "," << y;
            } else {
                // Green is y * 8, which is 0 in the bottom row. No value lies strictly between 0
                // and 0, so that row passes through the second condition.
                EXPECT_TRUE(Between(PixelG(p), 0, PixelG(MainPixel(x, y))) || PixelG(MainPixel(x, y)) < 2) << x << "," << y;
                EXPECT_NEAR(static_cast<double>(PixelR(p)), PixelR(MainPixel(x, y)) / 2.0, 1.0) << x << "," << y;
            }
        }
    }
}
