/*
 * Builds the node trees of the coloring screen and of the finished-page screen, placing elements
 * at fixed coordinates and wiring their components through engine::Ref fields. Both builders keep
 * one order: switch the root off, add children and components, set references and handlers, and
 * switch the root on last, so components wake with their fields filled. On the coloring screen
 * ColoringController is the hub: canvas input, palette and hint button point to it, while it
 * points to the display, zoom, highlight and win parts. ColoringScreenController ties that hub to
 * screen requests, "Back" and hiding.
 */
#include "coloring/ColoringScreenBuilder.h"

#include "coloring/CanvasInput.h"
#include "coloring/ColoringController.h"
#include "coloring/ColoringScreenController.h"
#include "coloring/CompletedScreen.h"
#include "coloring/HighlightLayerView.h"
#include "coloring/HintMaterialDisplay.h"
#include "coloring/Label.h"
#include "coloring/PaletteButton.h"
#include "coloring/PaletteUIController.h"
#include "coloring/PaperTextureSwapper.h"
#include "coloring/PinchController.h"
#include "coloring/RewardedHintButton.h"
#include "coloring/ScalableLabelsUI.h"
#include "coloring/WinSequence.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UIGroup.h"
#include "meta/Vibrator.h"
#include "painting/CanvasUIDisplay.h"
#include "screens/ButtonAnimator.h"
#include "screens/ContentSwitcher.h"
#include "screens/UIScreenBehaviour.h"

#include <cmath>

namespace coloring {

namespace {

using engine::Color;
using engine::ui::Layout;

// Half of the 1080-unit width, 540: the x of everything centred on the screen.
constexpr float CX = Layout::WIDTH / 2;
// The top bar's row and the palette strip's height.
constexpr float BAR_Y = 1830, BAR_HEIGHT = 120, PALETTE_HEIGHT = 300;
// The square viewport of the picture: the screen's whole width, centred in the room
// between the top bar and the palette, so no empty band is left over it.
constexpr float VIEW_SIZE = Layout::WIDTH;
// Midpoint between the strip's top edge and the bar's lower edge: (300 + 1830 - 60) / 2 = 1035.
constexpr float VIEW_Y = (PALETTE_HEIGHT + BAR_Y - BAR_HEIGHT / 2) / 2;
// With the present numbers the picture spans 1035 - 540 = 495 to 1035 + 540 = 1575, inside the
// free room from 300 to 1770. A taller bar or palette that no longer leaves 1080 units stops the
// build here instead of overlapping the picture.
static_assert(VIEW_Y - VIEW_SIZE / 2 >= PALETTE_HEIGHT && VIEW_Y + VIEW_SIZE / 2 <= BAR_Y - BAR_HEIGHT / 2,
              "the picture fits between the palette and the top bar");
constexpr Color PAPER{0.97f, 0.95f, 0.91f, 1};
constexpr Color INK{0.25f, 0.22f, 0.2f, 1};

// The handler runs while the component lives; the subscription lasts as long as the event.
template <class T, class E, class F>
void Bind(E& event, T& component, F handler) {
    // Release lets go of the returned handle, so the end of this statement does not end the
    // subscription. BindTo is what keeps the handler from running on a destroyed component.
    event.Subscribe(engine::BindTo(component, std::move(handler))).Release();
}

engine::ui::RectTransform& StretchRect(engine::Node& parent, const std::string& name) {
    return Layout::Stretch(parent, name);
}

// Adds a picture layer that fills its parent. No texture is set here; the components that receive
// a Ref to the layer work with it later. Pass false for touchable where a layer must not catch the
// pointer in front of what handles it.
engine::ui::RawImage& Layer(engine::Node& parent, const std::string& name, bool touchable) {
    auto& image = StretchRect(parent, name).GetNode().AddComponent<engine::ui::RawImage>();
    image.SetRaycastTarget(touchable);
    return image;
}

// A number label: a square with its number centred in it.
Label& MakeLabel(engine::Node& parent) {
    auto& rect = parent.CreateChild("Label").AddComponent<engine::ui::RectTransform>();
    rect.SetSizeDelta({40, 40});
    auto& node = rect.GetNode();
    auto& text = StretchRect(node, "Number").GetNode().AddComponent<engine::ui::Label>();
    text.SetRaycastTarget(false);
    // Alpha 0 keeps a new number invisible until its colour is set again; only the ink's red,
    // green and blue are taken over.
    text.SetColor({INK.r, INK.g, INK.b, 0});
    text.SetAlignment(engine::ui::Label::Alignment::Center);
    auto& label = node.AddComponent<Label>();
    label.m_text = engine::Ref<engine::ui::Label>(&text);
    return label;
}

// Makes a curve of straight segments from (time, value) pairs. The keys {0, 24} and {0.03, 48},
// for example, give 36 at 0.015.
engine::timeline::AnimationCurve Curve(std::initializer_list<std::pair<float, float>> keys) {
    engine::timeline::AnimationCurve curve;
    for (const auto& [t, v] : keys) curve.AddKey(t, v, engine::timeline::Interpolation::Linear);
    return curve;
}

} // namespace

// Wires parts in order of dependence: the picture and the win paper come before
// ColoringController, which refers to them, and the palette, hint button and screen controller
// come after it. paletteButtons is the number of palette buttons made in advance, not the number
// of colours of a page.
ColoringScreenParts ColoringScreenBuilder::BuildColoringScreen(engine::Node& parent, int paletteButtons) {
    auto& root = Layout::Stretch(parent, ColoringScreenController::SCREEN_ID).GetNode();
    // Keeps the components asleep while the tree is incomplete. ColoringScreenController::Awake,
    // for one, subscribes to m_controller's events, and would subscribe to nothing if it ran
    // before that field is set.
    root.SetActive(false);
    root.AddComponent<engine::ui::UIGroup>();
    auto& screen = root.AddComponent<screens::UIScreenBehaviour>(ColoringScreenController::SCREEN_ID);
    Layout::Picture(root, "Background", CX, Layout::HEIGHT / 2, Layout::WIDTH, Layout::HEIGHT, PAPER);

    // The picture's viewport: drags pan and pinch it, the wheel zooms it, nothing of it shows outside.
    auto& viewport = Layout::Picture(root, "Viewport", CX, VIEW_Y, VIEW_SIZE, VIEW_SIZE, Color::White());
    // Clips the picture to the viewport's square, which matters as soon as zoom makes the picture
    // larger than that.
    viewport.GetNode().AddComponent<engine::ui::Mask>();
    auto& picture = viewport.GetNode().CreateChild("Picture").AddComponent<engine::ui::RectTransform>();
    picture.SetSizeDelta({VIEW_SIZE, VIEW_SIZE});
    auto& pinch = viewport.GetNode().AddComponent<PinchController>();
    // The pinch controller sits on the fixed viewport but moves its child, so the area that is
    // dragged stays in place while the picture changes.
    pinch.m_transform = engine::Ref<engine::ui::RectTransform>(&picture);
    // The rectangle is read at this point, so the viewport must already have its position and
    // size.
    pinch.m_scrollRect = viewport.GetRectTransform().GetRect();
    // Scale 1 is the picture at exactly the viewport's size; at scale 6 it is 6480 units wide. The
    // visibility curve of the labels below has keys for this same range, so change them together.
    pinch.m_minScale = 1;
    pinch.m_maxScale = 6;
    pinch.m_elasticity = {0.08f, 60.0f, 0.3f};

    // The layers are created from the back to the front: highlight, number labels, paint, lines.
    // Paint placed after the labels can cover the numbers of filled regions, and the lines stay on
    // top of both. Lines is the one image layer here made touchable.
    auto& highlight = Layer(picture.GetNode(), "Highlight", false);
    auto& labelsNode = StretchRect(picture.GetNode(), "Labels").GetNode();
    auto& paint = Layer(picture.GetNode(), "Paint", false);
    auto& lines = Layer(picture.GetNode(), "Lines", true);
    auto& display = picture.GetNode().AddComponent<painting::CanvasUIDisplay>();
    auto& input = picture.GetNode().AddComponent<CanvasInput>();
    // The highlight image is shared: this view, the hint display and the canvas display each get a
    // Ref to the same RawImage.
    auto& view = highlight.GetNode().AddComponent<HighlightLayerView>();
    view.m_image = engine::Ref<engine::ui::RawImage>(&highlight);
    auto& hints = highlight.GetNode().AddComponent<HintMaterialDisplay>();
    hints.m_highlightRenderer = engine::Ref<engine::ui::RawImage>(&highlight);
    auto& labels = labelsNode.AddComponent<ScalableLabelsUI>();
    labels.m_labelTemplate = [](engine::Node& p) -> Label& { return MakeLabel(p); };
    // Labels between 24 and 72 units; only those at least 26 units wide on screen show.
    labels.m_sizeCurve = Curve({{0.0f, 24.0f}, {0.03f, 48.0f}, {0.08f, 72.0f}});
    // Keys are zoom levels, values the smallest label width shown at that zoom. Their product
    // stays near 26: 2 x 13 = 26, 4 x 6.5 = 26, 6 x 4.4 = 26.4. Zooming in therefore reveals
    // smaller labels once they are large enough to read.
    labels.m_visibilityCurve = Curve({{1, 26}, {2, 13}, {3, 8.7f}, {4, 6.5f}, {6, 4.4f}});
    labels.m_pinchController = engine::Ref<PinchController>(&pinch);
    display.m_highlightLayer = engine::Ref<engine::ui::RawImage>(&highlight);
    // The labels component is passed as a LabelLayerDisplay, so the canvas display depends on that
    // interface and not on the scaling labels themselves.
    display.m_labelLayer = engine::Ref<painting::LabelLayerDisplay>(&labels);
    display.m_mainLayer = engine::Ref<engine::ui::RawImage>(&paint);
    display.m_linesLayer = engine::Ref<engine::ui::RawImage>(&lines);

    // The paper of the win: the page without colour, flooded again, flying to the album.
    auto& paper = Layout::Rect(root, "WinPaper", CX, VIEW_Y, VIEW_SIZE, VIEW_SIZE);
    // The same place and size as the viewport lets the paper take over from the picture without a
    // jump. White, colour and lines are stacked in that order, so the colour covers the white and
    // the lines stay visible.
    auto& paperWhite = Layer(paper.GetNode(), "White", false);
    auto& paperColor = Layer(paper.GetNode(), "Color", false);
    auto& paperLines = Layer(paper.GetNode(), "Lines", false);
    // Hidden during coloring; it would otherwise lie over the picture, as it has the same
    // rectangle.
    paper.GetNode().SetActive(false);
    auto& swapper = paper.GetNode().AddComponent<PaperTextureSwapper>();
    // Pairs each layer with the kind of texture it is to receive. The swap type decides this, not
    // the node's name, so a new layer needs an entry here as well.
    swapper.m_textureSwaps = {{engine::Ref<engine::ui::RawImage>(&paperWhite), SwapType::White},
                              {engine::Ref<engine::ui::RawImage>(&paperColor), SwapType::AnimatedColor},
                              {engine::Ref<engine::ui::RawImage>(&paperLines), SwapType::Lines}};
    // Placed on the root, which is active while the screen is in use, whereas the paper it moves
    // starts inactive.
    auto& win = root.AddComponent<WinSequence>();
    win.m_textureSwapper = engine::Ref<PaperTextureSwapper>(&swapper);
    win.m_paper = engine::Ref<engine::ui::RectTransform>(&paper);

    auto& vibrator = root.CreateChild("Vibrator").AddComponent<meta::Vibrator>();

    // The flood time, highlight blend and background colour are not set here and keep the defaults
    // from the class.
    auto& controller = root.AddComponent<ColoringController>();
    controller.m_pinchController = engine::Ref<PinchController>(&pinch);
    controller.m_display = engine::Ref<painting::CanvasUIDisplay>(&display);
    controller.m_hintDisplay = engine::Ref<HintMaterialDisplay>(&hints);
    controller.m_highlightView = engine::Ref<HighlightLayerView>(&view);
    controller.m_winSequence = engine::Ref<WinSequence>(&win);
    controller.m_vibrator = engine::Ref<meta::VibrationController>(&vibrator);
    // Set only now because the input component was created with the picture, before the controller
    // existed.
    input.m_controller = engine::Ref<ColoringController>(&controller);

    // The palette strip along the bottom; it slides down out of sight when the page is won.
    auto& strip = Layout::Rect(root, "Palette", CX, 0, Layout::WIDTH, PALETTE_HEIGHT);
    // A pivot on the bottom edge makes y = 0 mean that the strip stands on the screen's lower edge
    // and covers 0 to 300. The position is set again after the pivot, since it is measured to the
    // pivot.
    strip.SetPivot({0.5f, 0});
    strip.SetAnchoredPosition({CX, 0});
    auto& stripImage = strip.GetNode().AddComponent<engine::ui::Image>();
    // A shade darker than the paper, so white and light numbers stand out.
    stripImage.SetColor({0.86f, 0.83f, 0.78f, 1});
    // Cuts off the buttons that are scrolled past the strip's ends.
    strip.GetNode().AddComponent<engine::ui::Mask>();
    auto& scroll = strip.GetNode().AddComponent<engine::ui::ScrollView>();
    // The row only runs sideways; without this a drag could also move it up and down.
    scroll.SetVertical(false);
    auto& content = strip.GetNode().CreateChild("Content").AddComponent<engine::ui::RectTransform>();
    // EDGE: room at the row's ends for the selected button's growth.
    constexpr float BUTTON = 170, SPACING = 24, EDGE = 40;
    // Anchors and pivot on the left edge make the row grow to the right when its width changes, so
    // the first button stays where it is.
    content.SetAnchors({0, 0.5f}, {0, 0.5f});
    content.SetPivot({0, 0.5f});
    // The palette fits the content to the page's buttons when a page starts.
    content.SetSizeDelta({paletteButtons * (BUTTON + SPACING) - SPACING + 2 * EDGE, BUTTON + 40});
    content.SetAnchoredPosition({0, 0});
    auto& row = content.GetNode().AddComponent<engine::ui::HorizontalLayoutGroup>();
    row.SetSpacing(SPACING);
    row.SetPadding({EDGE, EDGE, 0, 0});
    row.SetChildAlignment(engine::ui::HorizontalLayoutGroup::Alignment::MiddleLeft);
    scroll.SetContent(&content);
    scroll.SetViewport(&strip);
    auto& palette = strip.GetNode().AddComponent<PaletteUIController>();
    // The same margin as the row's padding, so snapping and layout agree about the room at the
    // ends.
    palette.m_snapMargin = EDGE;
    // Makes all buttons once, named Color1, Color2 and so on. They start inactive, so no empty
    // button shows before a page has given them a colour and number.
    for (int i = 0; i < paletteButtons; ++i) {
        auto& rect = content.GetNode().CreateChild("Color" + std::to_string(i + 1)).AddComponent<engine::ui::RectTransform>();
        rect.SetSizeDelta({BUTTON, BUTTON});
        auto& node = rect.GetNode();
        auto& face = node.AddComponent<engine::ui::Image>();
        node.AddComponent<engine::ui::Button>();
        auto& animator = node.AddComponent<screens::ButtonAnimator>();
        auto& progress = StretchRect(node, "Progress").GetNode().AddComponent<engine::ui::Image>();
        // A filled image can be drawn in part, here along the vertical, which lets one image show
        // how far a number is done. It starts fully transparent.
        progress.SetType(engine::ui::Image::Type::Filled);
        progress.SetFillMethod(engine::ui::Image::FillMethod::Vertical);
        progress.SetColor({0, 0, 0, 0});
        // The progress and caption cover the whole button, so both leave the pointer to the button
        // beneath them.
        progress.SetRaycastTarget(false);
        auto& number = StretchRect(node, "Caption").GetNode().AddComponent<engine::ui::Label>();
        number.SetFontSize(64);
        number.SetAlignment(engine::ui::Label::Alignment::Center);
        number.SetRaycastTarget(false);
        auto& button = node.AddComponent<PaletteButton>();
        button.m_button = engine::Ref<engine::ui::Button>(node.GetComponent<engine::ui::Button>());
        // Off while the button is selected, so pressing the enlarged button does not shrink it.
        button.m_buttonAnimator = engine::Ref<engine::Component>(&animator);
        button.m_colorImage = engine::Ref<engine::ui::Image>(&face);
        button.m_progress = engine::Ref<engine::ui::Image>(&progress);
        button.m_counter = engine::Ref<engine::ui::Label>(&number);
        node.SetActive(false);
    }
    // The palette gets its references after the buttons exist and before the tree wakes.
    palette.m_controller = engine::Ref<ColoringController>(&controller);
    palette.m_scrollRect = engine::Ref<engine::ui::RectTransform>(&strip);
    palette.m_contentPanel = engine::Ref<engine::ui::RectTransform>(&content);

    // The top bar: back to the album, the page's status and the hint for a video.
    auto& back = Layout::LabeledButton(root, "BackButton", 130, BAR_Y, 220, BAR_HEIGHT, "Back");
    // What the screen says while a page loads or when it could not: in the bar, between its buttons.
    auto& status = Layout::Text(root, "Status", CX, BAR_Y, 520, BAR_HEIGHT, "", 48);
    // The three elements share the bar without overlap: "Back" covers x from 20 to 240, the status
    // 280 to 800, the hint button 800 to 1060. A wider status would run under the hint button.
    status.SetColor(INK);
    auto& hintNode = Layout::Rect(root, "HintButton", 930, BAR_Y, 260, BAR_HEIGHT).GetNode();
    auto& hintGroup = hintNode.AddComponent<engine::ui::UIGroup>();
    auto& hintFace = hintNode.AddComponent<engine::ui::Image>();
    hintFace.SetColor({1.0f, 0.8f, 0.25f, 1});
    auto& hintButton = hintNode.AddComponent<engine::ui::Button>();
    // The badge fills the 260 x 120 button, so the texts' position (130, 60) is its centre. Both
    // texts occupy the same place because the switcher shows one in exchange for the other: the
    // offer by default, the dots as the alternative.
    auto& badgeNode = Layout::Stretch(hintNode, "Badge").GetNode();
    auto& badge = badgeNode.AddComponent<screens::ContentSwitcher>();
    auto& offer = Layout::Text(badgeNode, "Offer", 130, 60, 260, 120, "Hint ▶", 44);
    auto& waiting = Layout::Text(badgeNode, "Waiting", 130, 60, 260, 120, "…", 44);
    offer.SetColor(INK);
    waiting.SetColor(INK);
    badge.m_defaultContent = engine::Ref<engine::Node>(&offer.GetNode());
    badge.m_alternativeContent = engine::Ref<engine::Node>(&waiting.GetNode());
    auto& hint = hintNode.AddComponent<RewardedHintButton>();
    // The group covers the button's face and both texts, so the hint button can be changed as one
    // unit.
    hint.m_group = engine::Ref<engine::ui::UIGroup>(&hintGroup);
    hint.m_controller = engine::Ref<ColoringController>(&controller);
    hint.m_badge = engine::Ref<screens::ContentSwitcher>(&badge);

    auto& screenController = root.AddComponent<ColoringScreenController>();
    screenController.m_controller = engine::Ref<ColoringController>(&controller);
    screenController.m_winSequence = engine::Ref<WinSequence>(&win);
    screenController.m_status = engine::Ref<engine::ui::Label>(&status);

    // Handlers receive their component as an argument instead of capturing a reference to it,
    // which could dangle if the component were destroyed before the button.
    Bind(back.Clicked, screenController, [](ColoringScreenController& c) { c.OnBackClicked(); });
    Bind(hintButton.Clicked, hint, [](RewardedHintButton& h) { h.OnClicked(); });
    engine::Ref<ColoringScreenController> ref(&screenController);
    // This handler also takes the request, which it moves on to the controller. It does by hand
    // what Bind does for the others: the Ref gives null once the component is gone, and the
    // request is then dropped.
    screen.Requested().Subscribe([ref](screens::RequestPtr request) {
        if (auto* c = ref.Get()) c->OnRequest(std::move(request));
    }).Release();
    // Runs after the screen is hidden, which is when the page goes back to the book.
    Bind(screen.PostHide(), screenController, [](ColoringScreenController& c) { c.OnAfterHide(); });
    // Wakes the finished tree. Anything a component reads in Awake has to be set above this line.
    root.SetActive(true);
    // Plain pointers to components of the tree, valid only as long as the tree exists.
    return {&screenController, &controller};
}

// Shows a finished page in the same square as the coloring screen, so the picture has the same
// place and size on both. There is no paint input, palette or hint here, only zoom and "Back".
CompletedScreen& ColoringScreenBuilder::BuildCompletedScreen(engine::Node& parent) {
    auto& root = Layout::Stretch(parent, CompletedScreen::SCREEN_ID).GetNode();
    root.SetActive(false);
    Layout::Picture(root, "Background", CX, Layout::HEIGHT / 2, Layout::WIDTH, Layout::HEIGHT, PAPER);
    auto& viewport = Layout::Picture(root, "Frame", CX, VIEW_Y, VIEW_SIZE, VIEW_SIZE, Color::White());
    viewport.GetNode().AddComponent<engine::ui::Mask>();
    auto& picture = viewport.GetNode().CreateChild("Picture").AddComponent<engine::ui::RectTransform>();
    // Anchored to all four corners with no extra size, the picture fills the viewport at scale 1
    // whatever the viewport's size is.
    picture.SetAnchors({0, 0}, {1, 1});
    picture.SetSizeDelta({0, 0});
    auto& color = Layer(picture.GetNode(), "Color", false);
    auto& lines = Layer(picture.GetNode(), "Lines", false);
    auto& pinch = viewport.GetNode().AddComponent<PinchController>();
    pinch.m_transform = engine::Ref<engine::ui::RectTransform>(&picture);
    pinch.m_scrollRect = viewport.GetRectTransform().GetRect();
    // The same upper limit as on the coloring screen; the lower limit and elasticity keep the
    // defaults of PinchController.
    pinch.m_maxScale = 6;
    auto& screen = root.AddComponent<CompletedScreen>();
    // The screen gets the fixed viewport as its frame, not the picture inside it, which moves and
    // scales with the pinch.
    screen.m_paperFrame = engine::Ref<engine::ui::RectTransform>(&viewport.GetRectTransform());
    screen.m_colorLayer = engine::Ref<engine::ui::RawImage>(&color);
    screen.m_linesLayer = engine::Ref<engine::ui::RawImage>(&lines);
    screen.m_pinch = engine::Ref<PinchController>(&pinch);
    auto& back = Layout::LabeledButton(root, "BackButton", 130, 1830, 220, 120, "Back");
    Bind(back.Clicked, screen, [](CompletedScreen& s) { s.OnBackClicked(); });
    // As on the coloring screen, waking comes after the last reference and handler.
    root.SetActive(true);
    return screen;
}

} // namespace coloring
