/*
 * Drives a Painter over the fixture's 64 x 32 page and checks what painting, highlighting,
 * erasing, page changes and rendering leave in the canvas textures, its Version and the device's
 * counters. Time is the fixture's `now`, set by hand: an animation's first Step fixes its start,
 * so a test steps once, moves `now`, then steps again. PaintedRegions turns the paint texture into
 * a list of region numbers and fails on pixels outside those regions. The highlight tests read the
 * pattern textures and the blend value, and the render tests compare composed pixels with the
 * picture, its grey form, the lines or the background.
 */
#include "PageFixture.h"

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/gfx/ShaderProperty.h"
#include "painting/GreyPicture.h"

#include <spdlog/sinks/ostream_sink.h>

#include <sstream>

using namespace painting;
using engine::Color;
using engine::Vec2;
using engine::gfx::Pixel;

TEST_F(PageFixture, FloodRevealsThePictureOnlyInsideTheTappedRegionAndTheGrowingFocus) {
    // Regions 8 and 9 share the edge at x = 8, so one tap there tests both limits of the flood:
    // the mask colour, which stops it at the neighbour, and the disc, which stops it short inside
    // region 9.
    auto canvas = Play();
    const int region = 9; // x 8..15, y 8..15
    const int v0 = canvas->Version;
    // Tap on the region's left edge, so the disc also covers the neighbour.
    auto anim = painter.PaintBlob(canvas, MaskColor(region), Vec2(8.0f / W, 12.0f / H), 4);
    ASSERT_TRUE(anim->Step());
    EXPECT_EQ(canvas->Version, v0) << "the first step only starts the clock";
    EXPECT_TRUE(PaintedRegions(*canvas->ColorTexture).empty());

    now = 0.25; // progress 1/16: a disc of radius ~3.7 px around (8, 12)
    ASSERT_TRUE(anim->Step());
    EXPECT_FALSE(anim->IsFinished());
    // Each step that draws adds one to Version. The starting step drew nothing, so this is the
    // first increment and the finishing step makes the second.
    EXPECT_EQ(canvas->Version, v0 + 1);
    const auto& paint = *canvas->ColorTexture;
    EXPECT_EQ(paint.PixelAt(8, 12), MainPixel(8, 12));
    // Pixel (10, 13) lies about 2.2 px from the focus and is painted, while (12, 12) below lies 4
    // px away and is still clear.
    EXPECT_EQ(paint.PixelAt(10, 13), MainPixel(10, 13));
    EXPECT_EQ(paint.PixelAt(7, 12), 0u) << "inside the disc but another region";
    EXPECT_EQ(paint.PixelAt(12, 12), 0u) << "in the region but outside the disc";
    EXPECT_EQ(paint.PixelAt(15, 15), 0u);

    now = 4;
    // Step returns false on the very call that draws the last state, so a runner that stops on
    // false still gets the complete region. `paint` refers to the canvas's own texture and sees
    // the new pixels.
    EXPECT_FALSE(anim->Step());
    EXPECT_TRUE(anim->IsFinished());
    EXPECT_EQ(PaintedRegions(paint), std::vector<int>{region});
    EXPECT_EQ(canvas->Version, v0 + 2);
}

// The palette holds only regions 0 to 30, yet all 32 must appear: this animation reveals the whole
// picture and not just the regions with a palette colour.
TEST_F(PageFixture, PaintAllBlobsRevealsEveryRegion) {
    auto canvas = Play();
    auto anim = painter.PaintAllBlobs(canvas, Vec2(1, 1), 1);
    anim->Step();
    now = 1;
    EXPECT_FALSE(anim->Step());
    EXPECT_EQ(PaintedRegions(*canvas->ColorTexture).size(), static_cast<std::size_t>(REGIONS));
}

// The pass count is the number of colours divided by 16 and rounded up: 16 colours take one pass,
// the 17th starts a second, and 31 still fit in two. An empty batch runs no pass but still raises
// Version by one.
TEST_F(PageFixture, PaintBatchRunsOnePassPerSixteenColours) {
    struct Case {
        int colours;
        int passes;
    };
    for (const Case c : {Case{0, 0}, Case{16, 1}, Case{17, 2}, Case{31, 2}}) {
        // Each case needs a new canvas, since paint from the case before would show up as extra
        // regions.
        auto canvas = Play();
        std::vector<Color> colors;
        std::vector<int> expected;
        for (int i = 0; i < c.colours; ++i) {
            colors.push_back(MaskColor(i));
            // Ascending order matters, because PaintedRegions lists regions by rising number and
            // the vectors are compared element by element.
            expected.push_back(i);
        }
        const int v0 = canvas->Version;
        // Reset after the canvas exists, so that passes spent on creating it are not counted as
        // the batch's.
        device.ResetStats();
        painter.PaintBatch(canvas, colors);
        EXPECT_EQ(device.Stats().passes, c.passes) << c.colours;
        EXPECT_EQ(canvas->Version, v0 + 1) << c.colours;
        EXPECT_EQ(PaintedRegions(*canvas->ColorTexture), expected) << c.colours;
    }
}

// The canvas keeps two patterns, the current one and the one before it, and _Blend mixes from the
// old to the new. With no earlier highlight there is nothing to fade from, so the first call lands
// at blend 1 at once, despite its duration of 1.
TEST_F(PageFixture, FirstHighlightIsInstantAndTheSecondCrossFades) {
    auto canvas = Play();
    const int blend = engine::gfx::ShaderProperty::ID("_Blend");
    const std::vector<Color> first = {MaskColor(0), MaskColor(1)};
    const int v0 = canvas->Version;
    auto anim = painter.HighlightBlob(canvas, first, 1);
    EXPECT_EQ(anim, canvas->HighlightAnimation);
    EXPECT_TRUE(anim->IsFinished());
    EXPECT_FALSE(anim->HasPendingRoutine());
    EXPECT_EQ(anim->Material()->GetFloat(blend), 1.0f);
    EXPECT_EQ(canvas->Version, v0 + 1);
    // A pattern pixel counts as marked when its alpha is 255. The sample points at x = 1, 9 and 17
    // lie in regions 0, 1 and 2.
    auto highlighted = [](const engine::gfx::Texture& t, int x, int y) { return engine::gfx::PixelA(t.PixelAt(x, y)) == 255; };
    EXPECT_TRUE(highlighted(*canvas->HighlightTexture, 1, 1));
    EXPECT_TRUE(highlighted(*canvas->HighlightTexture, 9, 1));
    EXPECT_FALSE(highlighted(*canvas->HighlightTexture, 17, 1));
    EXPECT_FALSE(highlighted(*canvas->PrevHighlightTexture, 1, 1)) << "the previous pattern is the clean state";

    const std::vector<Color> second = {MaskColor(2)};
    auto running = painter.HighlightBlob(canvas, second, 1);
    // The second call has already moved the old pattern to PrevHighlightTexture and drawn the new
    // one before any step. Blend 0 therefore still shows the old marking, and only the mix changes
    // over time.
    EXPECT_EQ(running->Material()->GetFloat(blend), 0.0f);
    EXPECT_TRUE(highlighted(*canvas->HighlightTexture, 17, 1));
    EXPECT_FALSE(highlighted(*canvas->HighlightTexture, 1, 1));
    EXPECT_TRUE(highlighted(*canvas->PrevHighlightTexture, 1, 1));
    EXPECT_TRUE(running->Step());
    EXPECT_FALSE(running->IsFinished());
    now = 0.5;
    // The clock started at 0 with a duration of 1, so time 0.5 gives blend 0.5.
    EXPECT_TRUE(running->Step());
    EXPECT_EQ(running->Material()->GetFloat(blend), 0.5f);
    now = 1;
    EXPECT_FALSE(running->Step());
    EXPECT_EQ(running->Material()->GetFloat(blend), 1.0f);
    EXPECT_TRUE(running->IsFinished());
}

TEST_F(PageFixture, HighlightOfMoreThanThirtyTwoRegionsFails) {
    auto canvas = Play();
    // The same colour 33 times: the limit is on the length of the list, not on the number of
    // different colours.
    const std::vector<Color> many(33, MaskColor(0));
    EXPECT_THROW(painter.HighlightBlob(canvas, many, 1), engine::IndexOutOfRangeError);
}

TEST_F(PageFixture, FinishAnimationDrawsTheFinalState) {
    auto canvas = Play();
    // A duration of 10 with `now` left at 0 means that time alone could never end this animation.
    // Whatever is painted comes from the forced finish.
    auto anim = painter.PaintBlob(canvas, MaskColor(3), Vec2(0, 0), 10);
    anim->Step();
    painter.FinishAnimation(*anim);
    EXPECT_TRUE(anim->IsFinished());
    // The switch belongs to the painter's clock, which its routines share. Left on, it would also
    // force the next animation to its end.
    EXPECT_FALSE(painter.Clock().ForceFinish);
    EXPECT_EQ(PaintedRegions(*canvas->ColorTexture), std::vector<int>{3});
    EXPECT_FALSE(anim->Step()) << "a runner stepping it afterwards sees the end";

    // Started and never stepped: finished all the same.
    auto fresh = painter.PaintBlob(canvas, MaskColor(4), Vec2(0, 0), 10);
    painter.FinishAllAnimations(canvas);
    // Region 3 is still there: finishing the second animation adds to the paint and does not start
    // from a clear texture.
    EXPECT_EQ(PaintedRegions(*canvas->ColorTexture), (std::vector<int>{3, 4}));
    EXPECT_FALSE(fresh->HasPendingRoutine());
}

TEST_F(PageFixture, TwoPaintersKeepTheirOwnClockAndFinishSwitch) {
    // A second game's painter beside this one, its clock standing still.
    Painter other{PainterShaders::Default(), device};
    double otherNow = 0;
    other.Clock().SetSource([&] { return otherNow; });
    auto mine = Play();
    auto theirs = other.CreateCanvas(CreateCanvasParameters(page, CanvasLayers::PlaySetup));
    auto a = painter.PaintBlob(mine, MaskColor(5), Vec2(0, 0), 1);
    auto b = other.PaintBlob(theirs, MaskColor(6), Vec2(0, 0), 1);
    a->Step();
    b->Step();
    // Only the fixture's clock moves, past the duration of 1, so `a` ends while `b` stays at its
    // start.
    now = 2;
    EXPECT_FALSE(a->Step());
    EXPECT_TRUE(b->Step()) << "the other painter's time has not moved";
    EXPECT_EQ(PaintedRegions(*mine->ColorTexture), std::vector<int>{5});
    EXPECT_TRUE(PaintedRegions(*theirs->ColorTexture).empty());

    // Finishing an animation of one painter forces only its own routines.
    std::vector<std::pair<bool, bool>> seen;
    CanvasAnimation probe;
    // The routine gets the clock through a shared pointer with an empty owner, which points at the
    // painter's clock without keeping it alive. That works because the painter, a fixture member,
    // outlives `probe`.
    probe.StartAnimation(std::make_shared<BrushRoutine>(
        std::shared_ptr<const BrushClock>(std::shared_ptr<void>{}, &painter.Clock()),
        [&](float) { seen.emplace_back(painter.Clock().ForceFinish, other.Clock().ForceFinish); }, 10));
    painter.FinishAnimation(probe);
    // Exactly one call, made while this painter's switch was on and the other's was off.
    EXPECT_EQ(seen, (std::vector<std::pair<bool, bool>>{{true, false}}));
    EXPECT_FALSE(painter.Clock().ForceFinish);
    EXPECT_TRUE(b->Step()) << "the other painter's routine still runs on its own time";
    otherNow = 1;
    EXPECT_FALSE(b->Step());
    EXPECT_EQ(PaintedRegions(*theirs->ColorTexture), std::vector<int>{6});
}

TEST_F(PageFixture, StartingOverAnUnfinishedAnimationLogsAndReplacesIt) {
    std::ostringstream lines;
    auto sink = std::make_shared<spdlog::sinks::ostream_sink_st>(lines);
    // The pattern keeps only the message, without time or level, so the text can be compared
    // whole. The newline at its end comes from the sink's formatter.
    sink->set_pattern("%v");
    engine::Log::AddSink(sink);
    engine::Log::SetGameLoggingEnabled(true);

    auto canvas = Play();
    auto anim = painter.PaintBlob(canvas, MaskColor(5), Vec2(0, 0), 1);
    anim->Step();
    painter.PaintBlob(canvas, MaskColor(6), Vec2(0, 0), 1);
    EXPECT_EQ(lines.str(), "Started new animation on top of unfinished one. Call IPainter.FinishAnimation() before starting new animation.\n");
    // `anim` came from the first call, yet finishing it paints region 6: the canvas reuses one
    // paint animation, and the second call replaced the routine inside it.
    painter.FinishAnimation(*anim);
    EXPECT_EQ(PaintedRegions(*canvas->ColorTexture), std::vector<int>{6}) << "the old routine's steps are dropped";

    lines.str("");
    painter.PaintBlob(canvas, MaskColor(7), Vec2(0, 0), 1);
    EXPECT_EQ(lines.str(), "") << "the previous routine had ended";

    // The sink holds a reference to the local `lines`, so it has to leave the log before the test
    // returns. The checks above are EXPECTs, which let the test run on to this point even when one
    // fails.
    engine::Log::SetGameLoggingEnabled(false);
    engine::Log::RemoveSink(sink);
}

TEST_F(PageFixture, EraseCompleteAndChangePage) {
    auto canvas = Play();
    int v = canvas->Version;
    painter.PaintCompleted(canvas);
    EXPECT_EQ(++v, canvas->Version);
    EXPECT_EQ(PaintedRegions(*canvas->ColorTexture).size(), static_cast<std::size_t>(REGIONS));
    painter.ErasePaint(canvas);
    EXPECT_EQ(++v, canvas->Version);
    EXPECT_TRUE(PaintedRegions(*canvas->ColorTexture).empty());

    painter.PaintCompleted(canvas);
    // The new page has the same pixels as the old one, so leftover paint would still match the
    // picture and be reported by PaintedRegions below.
    auto other = MakePage();
    painter.ChangePage(canvas, other);
    EXPECT_EQ(canvas->Page, other);
    // `v` was last raised for the erase. PaintCompleted and ChangePage add one each.
    EXPECT_EQ(v + 2, canvas->Version);
    EXPECT_TRUE(PaintedRegions(*canvas->ColorTexture).empty());
}

TEST_F(PageFixture, RenderComposesTheRequestedLayers) {
    CreateCanvasParameters params(page, CanvasLayers::PreviewSetup);
    params.BackgroundColor = Color(0, 0, 1, 1);
    auto canvas = painter.CreateCanvas(params);
    const Pixel blue = engine::gfx::PackPixel(0, 0, 255, 255);
    const std::vector<Color> one = {MaskColor(0)};
    painter.PaintBatch(canvas, one);

    auto target = painter.Render(canvas, canvas->Size(), CanvasLayers::Background);
    for (Pixel p : std::vector<Pixel>(target->Data(), target->Data() + target->PixelCount())) ASSERT_EQ(p, blue);
    // Same size, same target: this render overwrites the blue pixels checked above, so a caller
    // must use or copy a result before the next render of that size. With no layers the target
    // ends up fully clear.
    EXPECT_EQ(painter.Render(canvas, canvas->Size(), CanvasLayers::None), target) << "one cached target per size";
    for (Pixel p : std::vector<Pixel>(target->Data(), target->Data() + target->PixelCount())) ASSERT_EQ(p, 0u);

    engine::gfx::Image out(W, H);
    painter.Render(canvas, out); // the canvas's own layers
    EXPECT_EQ(out.PixelAt(3, 3), MainPixel(3, 3));
    // Pixel (20, 3) is in region 2, which was not painted, so the background shows through.
    EXPECT_EQ(out.PixelAt(20, 3), blue);
    EXPECT_EQ(out.PixelAt(20, H - 1), engine::gfx::PackPixel(0, 0, 0, 255)) << "lines on top";
    EXPECT_NE(painter.Render(canvas, {W / 2, H / 2}, CanvasLayers::None), target);
}

TEST_F(PageFixture, PlayRenderShowsTheGreyPictureUnderThePaintAndTheHighlight) {
    auto canvas = Play();
    canvas->BackgroundColor = Color::White();
    const std::vector<Color> highlighted = {MaskColor(1)};
    painter.HighlightBlob(canvas, highlighted, 1);
    const std::vector<Color> painted = {MaskColor(0)};
    painter.PaintBatch(canvas, painted);
    auto target = painter.Render(canvas, canvas->Size(), CanvasLayers::PlaySetup);
    EXPECT_EQ(target->PixelAt(3, 3), MainPixel(3, 3)) << "paint covers the highlight";
    // Regions 0, 1 and 2 are sampled at x = 3, 11 and 20: painted, highlighted and untouched. The
    // untouched one must be the exact grey of the picture.
    EXPECT_EQ(target->PixelAt(20, 3), GreyPicture::Grey(MainPixel(20, 3)));
    EXPECT_NE(target->PixelAt(11, 3), GreyPicture::Grey(MainPixel(11, 3))) << "the highlighted region shows its pattern";
}

TEST_F(PageFixture, RenderIntoAnImageCopiesOnTheDeviceOrReadsBack) {
    for (bool canCopy : {true, false}) {
        auto caps = engine::gfx::DeviceCapabilities::Host();
        // Clearing this one bit leaves the other copy abilities as the host reports them, so the
        // render has to fall back to reading the target back.
        if (!canCopy) caps.copySupport &= ~static_cast<std::uint32_t>(engine::gfx::COPY_RENDER_TARGET_TO_TEXTURE);
        device.SetCapabilities(caps);
        device.ResetStats();
        auto canvas = Play();
        painter.PaintCompleted(canvas);
        engine::gfx::Image out(W, H);
        painter.Render(canvas, out, CanvasLayers::Color);
        EXPECT_EQ(device.Stats().copies, canCopy ? 1 : 0);
        EXPECT_EQ(device.Stats().readBacks, canCopy ? 0 : 1);
        EXPECT_EQ(out.PixelAt(5, 6), MainPixel(5, 6));
        // Neither path may leave the render target bound on the device.
        EXPECT_EQ(device.ActiveTarget(), nullptr);

        engine::gfx::Image half(W / 2, H / 2);
        painter.Render(canvas, half, CanvasLayers::Color);
        EXPECT_EQ(device.Stats().convertingCopies, canCopy ? 1 : 0) << "another size is resampled on the device";
    }
}
