/*
 * Builds small canvases and scenes, renders them and checks single pixels or pixel counts of the
 * result. A test places its components, draws, and then samples the frame with At or CountNot;
 * after a change it has to draw again, since the checks look at the last pixels read back.
 * Positions are in units of a 1080 x 1920 area with y pointing up, while the frame itself has half
 * that resolution. The test of partial redrawing calls the renderer directly and stores the pixels
 * in the shared frame itself.
 */
#include "DrawFixture.h"

#include "engine/gfx/Material.h"
#include "engine/gfx/Png.h"
#include "engine/gfx/ShaderProperty.h"
#include "engine/render/Camera2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/skeleton/Attachment.h"
#include "engine/skeleton/SkeletonComponent.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/Skin.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Label.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/UIGroup.h"

#include <cmath>

using namespace engine;
using namespace engine::ui;

namespace {

constexpr Color RED{1, 0, 0, 1};
constexpr Color GREEN{0, 1, 0, 1};
constexpr Color BLUE{0, 0, 1, 1};
constexpr Color BLACK{0, 0, 0, 1};

class FrameRendererTest : public DrawFixture {};

TEST_F(FrameRendererTest, AButtonShowsItsColourAtTheCentreOfItsRectangleOverWhatLiesBelow) {
    Box("Backdrop", 0, 0, 1080, 1920, BLUE);
    auto& face = Box("Button", 240, 800, 600, 240, GREEN);
    face.GetNode().AddComponent<Button>();
    Draw();
    // The button spans 240..840 across and 800..1040 up. The first point is its exact centre; the
    // other two lie 40 units left of it and 20 units above it, where only the backdrop can show.
    EXPECT_TRUE(Near(At(540, 920), GREEN));
    EXPECT_TRUE(Near(At(200, 920), BLUE)) << "beside the button";
    EXPECT_TRUE(Near(At(540, 1060), BLUE)) << "above the button";
}

struct FillCase {
    const char* name;
    Image::FillMethod method;
    // The meaning depends on the method: for Horizontal 0 is the left edge and 1 the right, for
    // Vertical 0 is the bottom, and for the radial methods it picks the edge or corner the sweep
    // starts from.
    int origin;
    bool clockwise;
    float amount;
    Vec2 shown;  // a point of the 400 x 400 rectangle that the fill covers
    Vec2 hidden; // and one it leaves out
};

class FilledImageTest : public DrawFixture, public ::testing::WithParamInterface<FillCase> {};

TEST_P(FilledImageTest, AFilledImageIsCutWhereItsMethodOriginAndAmountSay) {
    const FillCase& c = GetParam();
    auto& image = Box("Fill", 300, 700, 400, 400, RED);
    image.SetType(Image::Type::Filled);
    image.SetFillMethod(c.method);
    image.SetFillOrigin(c.origin);
    image.SetFillClockwise(c.clockwise);
    image.SetFillAmount(c.amount);
    Draw();
    // Both points are relative to the rectangle's lower-left corner at (300, 700), so {100, 200}
    // is sampled at (400, 900).
    EXPECT_TRUE(Near(At(300 + c.shown.x, 700 + c.shown.y), RED)) << c.name;
    EXPECT_TRUE(Near(At(300 + c.hidden.x, 700 + c.hidden.y), BLACK)) << c.name;
}

// Points are given by angle about the turning point, so a wrong angle shows.
Vec2 Polar(Vec2 centre, float degrees, float radius) {
    // Angles run counter-clockwise from the positive x axis because y points up, so -90 is
    // straight down. Polar({200, 200}, -110, 150) gives about (149, 59), a little left of the
    // bottom centre.
    const float r = degrees * 3.14159265f / 180.0f;
    return {centre.x + radius * std::cos(r), centre.y + radius * std::sin(r)};
}

// Each pair of points straddles the edge of the fill. Horizontal at 0.3 covers 120 of 400 units,
// so 100 is shown and 140 hidden. The quarter turn from the lower-left corner goes from 90 degrees
// down to 45 at one half, so 60 is shown and 30 hidden; the half turn from the bottom edge goes
// from 180 down to 120 at one third, so 150 is shown and 100 hidden. Tests are named by index
// because GoogleTest allows no spaces or commas in a parameter name, and the readable name appears
// in the failure message instead.
INSTANTIATE_TEST_SUITE_P(
    Methods, FilledImageTest,
    ::testing::Values(FillCase{"horizontal from the left", Image::FillMethod::Horizontal, 0, true, 0.3f, {100, 200}, {140, 200}},
                      FillCase{"horizontal from the right", Image::FillMethod::Horizontal, 1, true, 0.3f, {300, 200}, {260, 200}},
                      FillCase{"vertical from the bottom", Image::FillMethod::Vertical, 0, true, 0.5f, {200, 180}, {200, 220}},
                      // A clockwise eighth from the bottom reaches 45 degrees towards the left.
                      FillCase{"radial 360, an eighth clockwise from the bottom", Image::FillMethod::Radial360, 0, true, 0.125f,
                               Polar({200, 200}, -110, 150), Polar({200, 200}, -145, 150)},
                      FillCase{"radial 360, an eighth counter-clockwise from the bottom", Image::FillMethod::Radial360, 0, false, 0.125f,
                               Polar({200, 200}, -70, 150), Polar({200, 200}, -35, 150)},
                      FillCase{"radial 90, half clockwise from the lower-left corner", Image::FillMethod::Radial90, 0, true, 0.5f,
                               Polar({0, 0}, 60, 200), Polar({0, 0}, 30, 200)},
                      FillCase{"radial 180, a third clockwise from the bottom edge", Image::FillMethod::Radial180, 0, true, 1.0f / 3,
                               Polar({200, 0}, 150, 150), Polar({200, 0}, 100, 150)}),
    [](const auto& info) { return std::string("case") + std::to_string(info.index); });

TEST_F(FrameRendererTest, AMaskClipsItsChildrenForTheEyeAndForTouches) {
    auto& window = Box("Window", 400, 800, 200, 200, BLUE);
    window.GetNode().AddComponent<Mask>();
    // The content spans 300..800 by 700..1200 in canvas coordinates although its parent is the
    // window, so it sticks out of the 400..600 by 800..1000 mask on every side.
    auto& content = Box(window.GetNode(), "Content", 300, 700, 500, 500, RED);
    Draw();
    EXPECT_TRUE(Near(At(500, 900), RED)) << "inside the mask";
    EXPECT_TRUE(Near(At(350, 750), BLACK)) << "the child's corner outside the mask";
    EXPECT_TRUE(Near(At(700, 1100), BLACK));
    auto& events = EventSystem::Current();
    // The content lies over the window, so it takes the hit. At (350, 750) the window does not
    // reach and the content is clipped, which leaves nothing to return.
    EXPECT_EQ(events.Raycast({500, 900}), &content);
    EXPECT_EQ(events.Raycast({350, 750}), nullptr) << "a clipped-away part cannot be touched";

    window.GetNode().GetComponent<Mask>()->SetShowGraphic(false);
    // The content is made transparent because its red would otherwise cover the window's blue.
    // Black at the centre then shows that the mask's own graphic is no longer drawn.
    content.SetColor({1, 0, 0, 0});
    Draw();
    EXPECT_TRUE(Near(At(500, 900), BLACK)) << "a mask without its graphic shows only its children";
}

TEST_F(FrameRendererTest, AChineseLabelLeavesGlyphPixelsInsideItsRectangleAndNoneOutside) {
    // Ends the test at once when the font lacks the character, so that the pixel counts further
    // down cannot fail for that reason.
    ASSERT_TRUE(font->HasGlyph(U'\u5173')) << font->File();
    auto& node = canvasNode.CreateChild("Title");
    auto& rect = node.AddComponent<RectTransform>();
    rect.SetAnchors({0, 0}, {0, 0});
    rect.SetPivot({0, 0});
    rect.SetAnchoredPosition({340, 900});
    rect.SetSizeDelta({400, 120});
    auto& label = node.AddComponent<Label>();
    label.SetText("\u5173\u5361 2"); // "Level 2"
    label.SetFontSize(80);
    label.SetColor({1, 1, 1, 1});
    Draw();
    const int inside = CountNot(BLACK, 340, 900, 400, 120);
    EXPECT_GT(inside, 400) << "glyphs drawn in the label's rectangle";
    // The three checks surround the rectangle, 340..740 by 900..1020, but leave a band of 20 units
    // on each side uncounted, so ink that just touches the edge is tolerated.
    EXPECT_EQ(CountNot(BLACK, 0, 0, 1080, 880), 0) << "nothing below it";
    EXPECT_EQ(CountNot(BLACK, 0, 1040, 1080, 880), 0) << "nothing above it";
    EXPECT_EQ(CountNot(BLACK, 0, 880, 320, 160) + CountNot(BLACK, 760, 880, 320, 160), 0) << "nothing beside it";

    // Aligned left, the ink starts at the left edge; a long line wraps onto more lines in the rectangle.
    label.SetAlignment(Label::Alignment::Left);
    Draw();
    // These are the left and right quarters of the rectangle. A text narrower than 300 units that
    // starts at the left edge puts ink in the first and none in the second.
    EXPECT_GT(CountNot(BLACK, 340, 900, 100, 120), 100);
    EXPECT_EQ(CountNot(BLACK, 640, 900, 100, 120), 0);
    rect.SetSizeDelta({400, 400});
    rect.SetAnchoredPosition({340, 700});
    label.SetAlignment(Label::Alignment::Center);
    label.SetFontSize(60);
    // Ten full-width characters at size 60 need about 600 units, while the rectangle offers 400,
    // so the text cannot stay on one line.
    label.SetText("\u5173\u5361\u5173\u5361\u5173\u5361\u5173\u5361\u5173\u5361");
    Draw();
    // The rectangle now spans 700..1100 in height. Only its lowest and highest 150 units are
    // counted, so a single line in the middle band from 850 to 950 would satisfy neither check.
    EXPECT_GT(CountNot(BLACK, 340, 700, 400, 150), 100) << "the lower line";
    EXPECT_GT(CountNot(BLACK, 340, 950, 400, 150), 100) << "the upper line";
    EXPECT_EQ(CountNot(BLACK, 0, 700, 330, 400) + CountNot(BLACK, 750, 700, 330, 400), 0) << "no line runs out of the rectangle";
}

TEST_F(FrameRendererTest, GroupOpacityAndTintsMultiplyWhatIsDrawn) {
    auto& white = Box("White", 100, 100, 200, 200, {1, 1, 1, 1});
    // The group's alpha multiplies the alpha of the image on the same node: white at 0.5 over the
    // black background gives a grey of 0.5.
    white.GetNode().AddComponent<UIGroup>().SetAlpha(0.5f);
    auto& tinted = Box("Tinted", 500, 100, 200, 200, {1, 0, 0, 1});
    // A pure white texture makes the product of texture and tint equal to the tint, so the red
    // checked below comes from the image's colour alone.
    tinted.SetSprite(MakeSprite("paper", TextureRef::Of(Solid(8, 8, {1, 1, 1, 1}), 8, 8)));
    auto& raw = canvasNode.CreateChild("Raw");
    auto& rawRect = raw.AddComponent<RectTransform>();
    rawRect.SetAnchors({0, 0}, {0, 0});
    rawRect.SetPivot({0, 0});
    rawRect.SetAnchoredPosition({100, 500});
    rawRect.SetSizeDelta({200, 200});
    auto& rawImage = raw.AddComponent<RawImage>();
    rawImage.SetTexture(TextureRef::Of(Solid(16, 16, {0, 1, 0, 1}), 16, 16));
    // The tint's alpha scales the opacity without changing the hue: green at 0.25 over black gives
    // (0, 0.25, 0).
    rawImage.SetColor({1, 1, 1, 0.25f});
    Draw();
    EXPECT_TRUE(Near(At(200, 200), {0.5f, 0.5f, 0.5f}, 0.03f));
    EXPECT_TRUE(Near(At(600, 200), RED));
    EXPECT_TRUE(Near(At(200, 600), {0, 0.25f, 0}, 0.03f));
}

TEST_F(FrameRendererTest, SlicedImagesKeepTheirEdgesAndTiledImagesRepeat) {
    // A 30 x 30 picture: a red frame 10 pixels wide around a green middle.
    auto framed = Solid(30, 30, RED);
    for (int y = 10; y < 20; ++y) {
        for (int x = 10; x < 20; ++x) framed->SetPixel(x, y, GREEN);
    }
    framed->Apply();
    // The last member holds the borders, 10 on each side, which match the width of the red frame.
    // Were they left out, the 30-pixel picture would be stretched 20 times across 600 units and
    // red would reach 200 units in, so the green expected at x = 120 would fail.
    auto sprite = std::make_shared<Sprite>(Sprite{"frame", TextureRef::Of(framed, 30, 30), {}, {0.5f, 0.5f}, {10, 10, 10, 10}});
    auto& sliced = Box("Sliced", 100, 1000, 600, 200, Color{1, 1, 1, 1});
    sliced.SetSprite(sprite);
    sliced.SetType(Image::Type::Sliced);
    // Stripes: the left half of a 20-pixel tile blue, the right half white.
    auto stripes = Solid(20, 4, BLUE);
    for (int y = 0; y < 4; ++y) {
        for (int x = 10; x < 20; ++x) stripes->SetPixel(x, y, {1, 1, 1, 1});
    }
    stripes->Apply();
    // A 20-unit tile fits ten times into a width of 200. Stretched once instead, the blue half
    // would fill 100..200 and the white expected in the first tile at x = 114 would be blue.
    auto& tiled = Box("Tiled", 100, 400, 200, 100, Color{1, 1, 1, 1});
    tiled.SetSprite(MakeSprite("stripes", TextureRef::Of(stripes, 20, 4)));
    tiled.SetType(Image::Type::Tiled);
    Draw();
    EXPECT_TRUE(Near(At(104, 1100), RED, 0.05f)) << "the left edge keeps its 10 pixels";
    EXPECT_TRUE(Near(At(120, 1100), GREEN, 0.05f)) << "the middle starts after them";
    EXPECT_TRUE(Near(At(400, 1100), GREEN, 0.05f));
    EXPECT_TRUE(Near(At(400, 1196), RED, 0.05f)) << "the top edge";
    for (int tile = 0; tile < 5; ++tile) {
        // For tile 2 this is 140, so blue is checked at 144 and white at 154, both well away from
        // the stripe edges at 140, 150 and 160.
        const float x = 100.0f + 20.0f * static_cast<float>(tile);
        EXPECT_TRUE(Near(At(x + 4, 450), BLUE, 0.05f)) << "tile " << tile;
        EXPECT_TRUE(Near(At(x + 14, 450), {1, 1, 1, 1}, 0.05f)) << "tile " << tile;
    }
}

TEST_F(FrameRendererTest, SpritesComeByNameFromTheFolderAndAMissingOneShowsANamedPlaceholder) {
    gfx::Png::Save(*Solid(4, 4, {1, 0.5f, 0, 1}), spriteFolder / "door.png");
    auto& door = Box("Door", 100, 100, 300, 300, {1, 1, 1, 1});
    // No texture is passed here, so the picture has to be found by its name in the sprite folder,
    // where door.png was just written.
    door.SetSprite(MakeSprite("door"));
    auto& ghost = Box("Ghost", 600, 100, 300, 300, {1, 1, 1, 1});
    ghost.SetSprite(MakeSprite("ghost"));
    Draw();
    EXPECT_TRUE(Near(At(250, 250), {1, 0.5f, 0}, 0.03f));
    // The sample lies at the centre of the box across but 50 units below its middle. It also
    // serves as the reference for the count that follows, where pixels of another colour stand for
    // the name.
    const Color placeholder = At(750, 200);
    EXPECT_TRUE(std::abs(placeholder.r - placeholder.b) < 0.1f && placeholder.g > 0.5f) << "a neutral grey";
    // The counted area is inset by 10 units so that the edges of the box do not add to the count.
    EXPECT_GT(CountNot(placeholder, 610, 110, 280, 280), 20) << "the box shows its name";
    EXPECT_EQ(sprites.MissingNames(), std::vector<std::string>{"ghost"});
}

TEST_F(FrameRendererTest, TheTransitionMaskCutsAHoleThatGrowsWithItsThreshold) {
    // The material has no shader and carries only the values set on it, so the cut must follow
    // from _MaskValue, and later from _MaskTex as well.
    auto material = std::make_shared<gfx::Material>(nullptr);
    const int threshold = gfx::ShaderProperty::ID("_MaskValue");
    material->SetFloat(threshold, -0.01f);
    auto& cover = Box("Cover", 0, 0, 1080, 1920, RED);
    cover.SetMaterial(MaterialRef::Of(material));
    Draw();
    EXPECT_TRUE(Near(At(540, 960), RED)) << "below zero nothing is cut";
    // Only the shared material is changed and no setter of the cover is called; the next draw has
    // to show the new value all the same.
    material->SetFloat(threshold, 0.5f);
    Draw();
    EXPECT_TRUE(Near(At(540, 960), BLACK)) << "the middle is cut out";
    // At 0.5 the hole reaches at least 500 units up from the centre, yet leaves (20, 20) standing,
    // which is about 1074 units away from it.
    EXPECT_TRUE(Near(At(540, 960 + 500), BLACK));
    EXPECT_TRUE(Near(At(20, 20), RED)) << "the corners stay";
    material->SetFloat(threshold, 1.0f);
    Draw();
    EXPECT_TRUE(Near(At(20, 20), BLACK)) << "at one all is cut";

    // A pattern texture cuts where its red channel is at or below the threshold: here the left half.
    auto pattern = Solid(2, 1, {0.2f, 0, 0, 1});
    pattern->SetPixel(1, 0, {0.8f, 0, 0, 1});
    pattern->Apply();
    material->SetTexture(gfx::ShaderProperty::ID("_MaskTex"), pattern);
    // The threshold has to come back down from 1, where both halves would be cut. At 0.5 the left
    // value 0.2 is cut and the right value 0.8 stays; the points are sampled near the outer edges,
    // away from the boundary between the two.
    material->SetFloat(threshold, 0.5f);
    Draw();
    EXPECT_TRUE(Near(At(100, 960), BLACK));
    EXPECT_TRUE(Near(At(980, 960), RED));
}

TEST_F(FrameRendererTest, AnUnchangedFrameDrawsNothingAndAChangeRedrawsOnlyItsArea) {
    Box("Backdrop", 0, 0, 1080, 1920, BLUE);
    auto& badge = Box("Badge", 100, 100, 100, 100, RED);
    Box("Other", 600, 1200, 200, 200, GREEN);
    EXPECT_EQ(renderer.Render().width, 540) << "the first frame is drawn whole";
    const auto unchanged = renderer.Render();
    // The product is 0 when either side is empty, so the check does not depend on how an empty
    // area is expressed.
    EXPECT_EQ(unchanged.width * unchanged.height, 0);
    EXPECT_EQ(renderer.DrawnCommands(), 0);

    badge.SetColor(GREEN);
    const auto area = renderer.Render();
    // The badge covers frame pixels 50..100 (x) and 860..910 (y, from the top).
    EXPECT_LE(area.x, 50);
    EXPECT_GE(area.x + area.width, 100);
    // The badge is 100 units, or 50 frame pixels, wide. The limit of 54 leaves room for a margin
    // of two pixels on each side but fails when the whole frame is redrawn.
    EXPECT_LE(area.width, 54);
    EXPECT_LE(area.height, 54);
    // Render does not go through the fixture's Draw here, so the pixels must be stored in frame by
    // hand before At can see them.
    frame = renderer.ReadPixels();
    EXPECT_TRUE(Near(At(150, 150), GREEN));
    // The green box was not touched, so it has to survive a redraw that is limited to the badge's
    // area.
    EXPECT_TRUE(Near(At(700, 1300), GREEN));

    // Moving an element dirties two places: the old one, where the backdrop must reappear, and the
    // new one.
    badge.GetRectTransform().SetAnchoredPosition({300, 100});
    renderer.Render();
    frame = renderer.ReadPixels();
    EXPECT_TRUE(Near(At(150, 150), BLUE)) << "where the badge was";
    EXPECT_TRUE(Near(At(350, 150), GREEN)) << "where it is";

    // The same frame from scratch looks the same as the one drawn in parts.
    auto parts = renderer.ReadPixels();
    // Without this the next Render would find nothing changed and draw nothing, and the comparison
    // would set the frame against itself.
    renderer.Invalidate();
    renderer.Render();
    auto whole = renderer.ReadPixels();
    EXPECT_TRUE(std::equal(parts->Data(), parts->Data() + parts->PixelCount(), whole->Data()));
}

TEST_F(FrameRendererTest, SceneSpritesAndSkeletonAttachmentsAreDrawnThroughTheCameraUnderTheirBones) {
    auto& camera = engine.Scenes().PersistentScene().CreateNode("Camera").AddComponent<render::Camera2D>();
    // The size is half the visible height, so 1920 / (2 x 9.6) gives 100 pixels to a unit.
    camera.SetOrthographicSize(9.6f); // 100 screen pixels to a world unit, the origin at the screen's centre
    camera.SetBackgroundColor({0, 0, 0.5f, 1});

    auto data = std::make_shared<skeleton::SkeletonData>("rig");
    data->AddBone("root");
    auto& arm = data->AddBone("arm", "root");
    arm.rotation = 90;
    data->AddSlot("hand", "arm", "hand");
    auto& skin = data->AddSkin("default");
    auto hand = std::make_shared<skeleton::Attachment>("hand", MakeSprite("hand", TextureRef::Of(Solid(4, 4, RED), 4, 4)));
    // Skeletons are drawn in pixels, 100 to a world unit like sprites.
    hand->x = 300;
    hand->width = 100;
    hand->height = 100;
    // Index 0 is the only slot, added above, and the name is the attachment name that slot was
    // created with; the two together lead from the bone to the picture.
    skin.SetAttachment(0, "hand", hand);
    auto& hero = engine.Scenes().PersistentScene().CreateNode("Hero");
    // The skeleton's root starts one unit right of the origin, so the bone's turn has to be
    // applied before the node's shift: (3, 0) turns to (0, 3) and then moves to (1, 3).
    hero.transform.localPosition = {1, 0, 0};
    hero.AddComponent<skeleton::SkeletonComponent>().SetSkeletonData(data);

    auto& star = engine.Scenes().PersistentScene().CreateNode("Star");
    star.transform.localPosition = {-2, -4, 0};
    auto& sprite = star.AddComponent<render::SpriteRenderer>();
    sprite.m_sprite = MakeSprite("star", TextureRef::Of(Solid(50, 50, GREEN), 50, 50));
    engine.Step(1.0 / 64);
    Draw();
    // The bone turns the hand from (4, 0) in the world up to (1, 3): screen (640, 1260).
    EXPECT_TRUE(Near(At(640, 1260), RED));
    EXPECT_TRUE(Near(At(940, 960), {0, 0, 0.5f})) << "not where an unturned bone would put it";
    // The star is 50 pixels, half a unit, wide, centred on (-2, -4): screen (340, 560).
    EXPECT_TRUE(Near(At(340, 560), GREEN));
    // The star reaches from 535 to 585 in height, so this point lies 15 pixels above it and must
    // show the camera's background.
    EXPECT_TRUE(Near(At(340, 600), {0, 0, 0.5f}));
}

} // namespace

TEST_F(FrameRendererTest, AWordTooWideForItsLabelIsDrawnSmallerInsteadOfBrokenUnlessTheLabelKeepsItsSize) {
    auto& node = canvasNode.CreateChild("Caption");
    auto& rect = node.AddComponent<RectTransform>();
    rect.SetAnchors({0, 0}, {0, 0});
    rect.SetPivot({0, 0});
    rect.SetAnchoredPosition({400, 900});
    rect.SetSizeDelta({200, 100});
    auto& label = node.AddComponent<Label>();
    label.SetText("Settings");
    label.SetFontSize(64); // the word is wider than 200 at this size
    label.SetColor({1, 1, 1, 1});
    Draw();
    EXPECT_GT(CountNot(BLACK, 400, 900, 200, 100), 300) << "the word is drawn in its rectangle";
    // The strips above and below start right at the rectangle's edges, 900 and 1000, so the
    // shrunken word has to fit the height exactly; at the sides two units are left uncounted.
    EXPECT_EQ(CountNot(BLACK, 0, 0, 1080, 900) + CountNot(BLACK, 0, 1000, 1080, 920), 0) << "nothing above or below it";
    EXPECT_EQ(CountNot(BLACK, 0, 880, 398, 140) + CountNot(BLACK, 602, 880, 478, 140), 0) << "nothing beside it";

    // A label that keeps its size breaks the word over two lines, which spill out of its height.
    label.SetMinFontScale(1);
    Draw();
    // A minimum scale of 1 forbids any shrinking. Two lines at size 64 need about 128 units, more
    // than the height of 100, so ink must appear above or below.
    EXPECT_GT(CountNot(BLACK, 0, 0, 1080, 900) + CountNot(BLACK, 0, 1000, 1080, 920), 0);
}
