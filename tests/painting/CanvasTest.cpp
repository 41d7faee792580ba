/*
 * Tests run from plain values up to a live engine: colour comparison and palette indices, the
 * choice of texture format, the setup and disposal of canvases, animation handles, and last a
 * brush animation driven frame by frame. The fixture tests share a page, a painter and the clock
 * value `now`. A handle draws only when it is stepped, so a test sets the time first and steps
 * afterwards. The last test replaces that clock with the engine's and leaves the stepping to a
 * routine.
 */
#include "PageFixture.h"

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Errors.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "painting/Utility.h"

using namespace painting;
using engine::Color;
using engine::gfx::PixelFormat;

TEST(Utility, CompareIsStrictlyBelowTheTolerance) {
    struct Case {
        Color a, b;
        bool same;
    };
    // The third row differs in alpha alone, by 0.011, so alpha counts too. The last two rows show
    // that the tolerance bounds the length of the whole difference: 0.006 passes in two channels
    // and fails in three.
    const Case cases[] = {
        {Color(0, 0, 0, 1), Color(0.01f, 0, 0, 1), false},
        {Color(0, 0, 0, 1), Color(0.009f, 0, 0, 1), true},
        {Color(0.3f, 0.3f, 0.3f, 1), Color(0.3f, 0.3f, 0.3f, 0.99f - 0.001f), false},
        {Color(0, 0, 0, 0), Color(0.006f, 0.006f, 0, 0), true}, // length 0.0085
        {Color(0, 0, 0, 0), Color(0.006f, 0.006f, 0.006f, 0), false}, // length 0.0104
    };
    for (const auto& c : cases) EXPECT_EQ(Utility::Compare(c.a, c.b), c.same) << c.b.r << " " << c.b.a;
}

TEST(Utility, CompareWithBlobsAndGroups) {
    BlobGroup group(Color::White(), {Blob(Color(1, 0, 0, 1), {}), Blob(Color(0, 1, 0, 1), {})});
    EXPECT_TRUE(Utility::Compare(Color(0, 1, 0, 1), group));
    EXPECT_FALSE(Utility::Compare(Color(0, 0, 1, 1), group));
    // A group without blobs has nothing to match, so the answer is false and not an error.
    EXPECT_FALSE(Utility::Compare(Color(1, 0, 0, 1), BlobGroup()));
    EXPECT_TRUE(Utility::Compare(Color(1, 0, 0, 1), group.Blobs()[0]));

    auto texture = std::make_shared<engine::gfx::Image>(6, 3);
    auto sprite = Utility::CreateFullTextureSprite(texture);
    EXPECT_EQ(sprite->texture.As<engine::gfx::Texture>(), texture);
    EXPECT_EQ(sprite->rect.width, 6.0f);
    EXPECT_EQ(sprite->rect.height, 3.0f);
    EXPECT_EQ(sprite->rect.x, 0.0f);
    EXPECT_EQ(sprite->pivot, engine::Vec2(0, 0));
    EXPECT_EQ(sprite->Size(), engine::Vec2(6, 3));
}

TEST(PageData, BlobIndicesFollowPaletteOrderThenBlobOrder) {
    const Color a1(0.1f, 0, 0, 1), a2(0.2f, 0, 0, 1), b1(0.3f, 0, 0, 1);
    PageData page;
    page.SetPalette({BlobGroup(Color::White(), {Blob(a1, {}), Blob(a2, {})}), BlobGroup(Color::Black(), {Blob(b1, {})})});
    EXPECT_EQ(page.AllBlobColors(), (std::vector<Color>{a1, a2, b1}));
    EXPECT_EQ(page.Palette()[0].BlobColors(), (std::vector<Color>{a1, a2}));
    EXPECT_EQ(page.FindBlobIndex(b1), 2);
    // 0.205 is 0.005 away from a2, inside the tolerance of 0.01, so a colour that is slightly off
    // still finds index 1.
    EXPECT_EQ(page.FindBlobIndex(Color(0.205f, 0, 0, 1)), 1);
    EXPECT_EQ(page.FindBlobIndex(Color::White()), std::nullopt);
    EXPECT_NO_THROW(page.SetUp());

    // The new blob joins the second group while a1 sits in the first, so the duplicate check has
    // to span the whole palette. The two colours are 0.005 apart, which would make a lookup
    // ambiguous.
    page.Palette()[1].Blobs().emplace_back(Color(0.105f, 0, 0, 1), engine::Vec2());
    EXPECT_THROW(page.SetUp(), engine::DuplicateKeyError) << "closer than the tolerance to a1";
}

TEST_F(PageFixture, ATapSampleNamesTheRegionOnlyInsideIt) {
    const auto& mask = *page->MaskTexture();
    // Centre of region 9 (pixels 8..15 both ways), and the border between 9 and 10.
    EXPECT_EQ(page->FindBlobIndex(mask.Sample(12.0f / W, 12.0f / H)), 9);
    // x = 16 is the edge between pixel 15 of region 9 and pixel 16 of region 10. A tap there must
    // pick nothing, not one of the neighbours.
    EXPECT_EQ(page->FindBlobIndex(mask.Sample(16.0f / W, 12.0f / H)), std::nullopt);
    EXPECT_EQ(page->FindBlobIndex(mask.Sample(60.0f / W, 28.0f / H)), std::nullopt) << "region 31 is not in the palette";
}

TEST(Canvas, TextureFormatIsTheFirstPreferredFormatWithEveryUsage) {
    using namespace engine::gfx;
    const std::uint32_t all = FORMAT_USAGE_RENDER | FORMAT_USAGE_READ_PIXELS | FORMAT_USAGE_SAMPLE | FORMAT_USAGE_BLEND;
    DeviceCapabilities caps;
    EXPECT_EQ(Canvas::ChooseTextureFormat(caps), PixelFormat::None);
    caps.Allow(PixelFormat::R8G8B8_UNorm, all);
    EXPECT_EQ(Canvas::ChooseTextureFormat(caps), PixelFormat::R8G8B8_UNorm);
    caps.Allow(PixelFormat::B8G8R8A8_UNorm, all);
    // One missing usage is enough to rule a format out, so this entry must not change the choice.
    caps.Allow(PixelFormat::R32G32B32A32_SFloat, all & ~FORMAT_USAGE_BLEND);
    EXPECT_EQ(Canvas::ChooseTextureFormat(caps), PixelFormat::B8G8R8A8_UNorm);
    // The fully usable formats are allowed from least to most preferred, so the answer moves up
    // with each of them.
    caps.Allow(PixelFormat::R16G16B16A16_UNorm, all);
    EXPECT_EQ(Canvas::ChooseTextureFormat(caps), PixelFormat::R16G16B16A16_UNorm);
    EXPECT_EQ(Canvas::TextureFormat(), PixelFormat::R8G8B8A8_UNorm);
}

TEST_F(PageFixture, SetupsCreateTheirTargetsAndDisposeIsRepeatable) {
    auto preview = painter.CreateCanvas(CreateCanvasParameters(page, CanvasLayers::PreviewSetup));
    EXPECT_EQ(preview->Size(), (CanvasSize{W, H}));
    EXPECT_TRUE(preview->ColorTexture);
    EXPECT_FALSE(preview->HighlightTexture);
    EXPECT_FALSE(preview->PrevHighlightTexture);
    EXPECT_EQ(preview->BackgroundColor, Color::Clear());
    // The animation handle exists before anything is painted and counts as finished, so callers
    // can ask it without a null check.
    EXPECT_TRUE(preview->ColorAnimation->IsFinished());

    auto play = Play();
    EXPECT_TRUE(play->ColorTexture && play->HighlightTexture && play->PrevHighlightTexture);
    EXPECT_EQ(play->ColorTexture->Format(), Canvas::TextureFormat());

    auto bare = painter.CreateCanvas(CreateCanvasParameters(CanvasLayers::Color, 5, 7));
    EXPECT_EQ(bare->Size(), (CanvasSize{5, 7}));
    EXPECT_EQ(bare->Page, nullptr);

    // One step at time 0 leaves a one-second animation under way, so the canvas is finished while
    // a caller still holds a live handle.
    auto anim = painter.PaintBlob(play, MaskColor(0), {}, 1);
    anim->Step();
    painter.FinishCanvas(play);
    // The second call meets a canvas whose page, textures and animations are already gone, and
    // must accept that.
    painter.FinishCanvas(play);
    EXPECT_EQ(play->Page, nullptr);
    EXPECT_EQ(play->Layers, CanvasLayers::None);
    EXPECT_FALSE(play->ColorTexture || play->HighlightTexture || play->PrevHighlightTexture);
    EXPECT_FALSE(play->ColorAnimation || play->HighlightAnimation);
    // The animation's full second has now passed, so a handle still tied to its canvas would have
    // something to draw here.
    now = 1;
    EXPECT_FALSE(anim->Step()) << "a handle kept by a runner ends without drawing";
}

TEST(CanvasAnimation, EmptyHandleShaderSwitchAndReset) {
    CanvasAnimation anim;
    EXPECT_FALSE(anim.Step());
    EXPECT_TRUE(anim.IsFinished());
    EXPECT_NO_THROW(anim.Reset());

    auto shaders = PainterShaders::Default();
    // The reference stays usable through both shader changes below because the handle changes its
    // material in place. Anything that already holds the material therefore sees the new shader,
    // and values such as _FocusSize survive.
    auto& m = anim.GetMaterial(shaders.AnimatedShader);
    m.SetFloat("_FocusSize", 0.5f);
    anim.SetShader(shaders.AnimatedShader);
    EXPECT_EQ(anim.Material().get(), &m);
    anim.SetShader(shaders.AnimatedAllShader);
    EXPECT_EQ(anim.Material().get(), &m);
    EXPECT_EQ(m.GetShader(), shaders.AnimatedAllShader);
    EXPECT_EQ(m.GetFloat("_FocusSize"), 0.5f);

    anim.StartAnimation(std::make_shared<BrushRoutine>(std::make_shared<BrushClock>(), [](float) {}, 1));
    EXPECT_EQ(anim.Current()->Step(), true);
    // Reset is accepted on an empty handle but refused once a routine has been started.
    EXPECT_THROW(anim.Reset(), engine::NotSupportedError);
}

namespace {
class Runner : public engine::Component {};
} // namespace

TEST_F(PageFixture, AnimationsRunOnTheGameClockOnePassPerFrame) {
    engine::Engine engine;
    // With the source emptied and an engine set, time comes from the steps of engine.Step and no
    // longer from `now`.
    painter.Clock().SetSource({});
    painter.Clock().SetEngine(&engine);
    engine.Scenes().AddToBuild("Test", [](engine::Scene&) {});
    auto op = engine.Scenes().LoadSceneAsync("Test");
    // A step of zero seconds lets the scene load complete without moving the clock, so GetScene
    // can be used next.
    engine.Step(0);
    auto& runner = op->GetScene()->CreateNode("runner").AddComponent<Runner>();

    auto canvas = Play();
    const int v0 = canvas->Version;
    std::shared_ptr<engine::IStepSequence> anim = painter.PaintBlob(canvas, MaskColor(2), engine::Vec2(0.5f, 0.5f), 1);
    // The routine writes to this flag by reference, so it must outlive the routine. The lambda
    // captures nothing and takes parameters instead, because the lambda object is gone after the
    // call while the coroutine frame keeps its own parameters.
    bool done = false;
    (void)runner.StartRoutine([](std::shared_ptr<engine::IStepSequence> a, bool& d) -> engine::Routine {
        co_await engine::StepEachFrame(a);
        d = true;
    }(anim, done));
    EXPECT_EQ(canvas->Version, v0);
    // Four frames of 0.25 s add up to the duration of 1, and each must raise Version by exactly
    // one: a second pass in a frame would show up here.
    for (int frame = 1; frame <= 4; ++frame) {
        engine.Step(0.25);
        EXPECT_EQ(canvas->Version, v0 + frame);
    }
    EXPECT_TRUE(canvas->ColorAnimation->IsFinished());
    EXPECT_EQ(PaintedRegions(*canvas->ColorTexture), std::vector<int>{2});
    // One more frame lets the waiting routine notice that the animation has ended and run on to
    // set the flag.
    engine.Step(0.25);
    EXPECT_TRUE(done);
}
