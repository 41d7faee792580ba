#include "monetisation/MonetisationBuilders.h"

#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIGroup.h"
#include "monetisation/AdsIconEnable.h"
#include "monetisation/AdvertScreen.h"
#include "monetisation/DiaPanel.h"
#include "monetisation/GameController.h"
#include "monetisation/OriginAdsRect.h"
#include "monetisation/RefreshNum.h"
#include "monetisation/TipsPanel.h"

namespace monetisation {

using engine::ui::Layout;

namespace {

// The header and the toasts are laid out by their elements' lower-left corners,
// in the panels' own text size and with slightly smaller button captions.
constexpr float PANEL_TEXT_SIZE = 36;
constexpr Layout::ButtonStyle PanelButton(engine::Color face) { return {face, Layout::CAPTION_COLOR, 0.38f}; }
constexpr Layout::ButtonStyle PANEL_BUTTON = PanelButton(Layout::BUTTON_COLOR);

constexpr const char* COIN_SPRITE = "coin";
constexpr const char* TIP_SPRITE = "tip";
constexpr const char* VIDEO_SPRITE = "advert_video";
constexpr engine::Color BUY_FACE{0.55f, 0.82f, 0.4f, 1};
constexpr engine::Color VIDEO_STICKER{0.88f, 0.25f, 0.25f, 1};
constexpr engine::Color PRICE_STICKER{0.2f, 0.16f, 0.12f, 0.85f};

// Where a sticker sits on its button: over the upper right corner.
constexpr float STICKER_X = 108;
constexpr float STICKER_Y = 68;

// A small label on a button's upper right corner: the video that plays first, or what a tip costs.
engine::ui::Image& Sticker(engine::Node& button, const std::string& name, engine::Color color, const std::string& icon,
                           const std::string& text, float x = STICKER_X, float y = STICKER_Y) {
    auto& face = Layout::Picture(button, name, x, y, 140, 48, color, Layout::LOWER_LEFT);
    face.SetRaycastTarget(false);
    face.SetCornerRadius(24);
    auto& picture = Layout::Picture(face.GetNode(), "Icon", 10, 6, 44, 36, engine::Color::White(), Layout::LOWER_LEFT);
    picture.SetRaycastTarget(false);
    picture.SetSprite(engine::ui::MakeSprite(icon));
    auto& words = Layout::Text(face.GetNode(), "Label", 56, 0, 80, 48, text, PANEL_TEXT_SIZE, Layout::LOWER_LEFT);
    words.SetFontSize(28);
    return face;
}

// The sticker that says a video comes first. The header switches the returned node with
// the video's readiness; the face under it is an advert icon, which the publisher's
// switch may hide while the video still plays.
engine::Node& VideoSticker(engine::Node& button, const std::string& name) {
    auto& sticker = Layout::Rect(button, name, STICKER_X, STICKER_Y, 140, 48, Layout::LOWER_LEFT).GetNode();
    auto& face = Sticker(sticker, "Face", VIDEO_STICKER, VIDEO_SPRITE, "Video", 0, 0);
    face.GetNode().AddComponent<AdsIconEnable>();
    return sticker;
}

// A count on a dark pill, beside the picture of what it counts.
engine::ui::Label& Count(engine::Node& bar, const std::string& name, const std::string& icon, const std::string& caption, float x,
                         float width) {
    auto& pill = Layout::Picture(bar, name + "Pill", x, 16, width, 88, {0, 0, 0, 0.35f}, Layout::LOWER_LEFT);
    pill.SetRaycastTarget(false);
    pill.SetCornerRadius(44);
    auto& picture = Layout::Picture(pill.GetNode(), name + "Icon", 8, 8, 72, 72, engine::Color::White(), Layout::LOWER_LEFT);
    picture.SetRaycastTarget(false);
    picture.SetSprite(engine::ui::MakeSprite(icon));
    auto& count = Layout::Text(pill.GetNode(), name, 92, 4, width - 104, 80, "0", PANEL_TEXT_SIZE, Layout::LOWER_LEFT);
    count.SetFontSize(44);
    count.SetAlignment(engine::ui::Label::Alignment::Left);
    count.SetCaption(caption);
    return count;
}

} // namespace

RefreshNum& BuildCoinsHeader(engine::Node& parent) {
    auto& root = Layout::Rect(parent, "Header", 0, 1780, 1080, 120, Layout::LOWER_LEFT).GetNode();
    // The bar is the first child: the header scales it in a second after it appears.
    auto& bar = Layout::Rect(root, "Bar", 0, 0, 1080, 120, Layout::LOWER_LEFT).GetNode();
    auto& gold = Count(bar, "Coins", COIN_SPRITE, "Coins", 20, 250);
    auto& tips = Count(bar, "Tips", TIP_SPRITE, "Tips", 290, 220);
    tips.SetText("1");

    auto& buy = Layout::LabeledButton(bar, "BuyTip", 560, 12, 240, 96, "Buy tip", PanelButton(BUY_FACE), Layout::LOWER_LEFT);
    // One of the two shows: a video pays for the tip when one is ready, else coins do.
    auto& video = VideoSticker(buy.GetNode(), "Video");
    auto& coins = Sticker(buy.GetNode(), "Price", PRICE_STICKER, COIN_SPRITE, "400");
    auto& price = *coins.GetNode().Find("Label")->GetComponent<engine::ui::Label>();
    price.SetCaption("Price");

    auto& use = Layout::LabeledButton(bar, "UseTip", 820, 12, 240, 96, "Use tip", PANEL_BUTTON, Layout::LOWER_LEFT);
    // With no tip left, using one plays a video first.
    auto& icon = VideoSticker(use.GetNode(), "AdIcon");

    auto& header = root.AddComponent<RefreshNum>();
    header.goldNum = engine::Ref<engine::ui::Label>(&gold);
    header.tipsNum = engine::Ref<engine::ui::Label>(&tips);
    header.m_leftTab = engine::Ref<engine::ui::Button>(&buy);
    header.adsObj = engine::Ref<engine::Node>(&video);
    header.goldObj = engine::Ref<engine::Node>(&coins.GetNode());
    header.tipsCoin = engine::Ref<engine::ui::Label>(&price);
    header.m_TipsTab = engine::Ref<engine::ui::Button>(&use);
    header.tipsAdsIcon = engine::Ref<engine::Node>(&icon);
    return header;
}

namespace {

template <class Panel>
Panel& BuildToast(engine::Node& parent, const char* name) {
    auto& root = Layout::Rect(parent, name, 0, 0, 1080, 1920, Layout::LOWER_LEFT).GetNode();
    auto& group = root.AddComponent<engine::ui::UIGroup>();
    group.SetAlpha(0);
    group.SetBlocksTouches(false);
    group.SetInteractable(false);
    // White words on a dark rounded card, readable over any screen.
    auto& bg = Layout::Picture(root, "Background", 140, 700, 800, 140, {0.1f, 0.09f, 0.12f, 0.88f}, Layout::LOWER_LEFT);
    bg.SetRaycastTarget(false);
    bg.SetCornerRadius(40);
    auto& text = Layout::Text(bg.GetNode(), "Text", 0, 0, 800, 140, "", PANEL_TEXT_SIZE, Layout::LOWER_LEFT);
    bg.GetNode().SetActive(false);
    auto& panel = root.template AddComponent<Panel>();
    panel.tips = engine::Ref<engine::ui::Label>(&text);
    return panel;
}

} // namespace

TipsPanel& BuildTipsPanel(engine::Node& parent) { return BuildToast<TipsPanel>(parent, "TipsPanel"); }

DiaPanel& BuildDiaPanel(engine::Node& parent) {
    auto& panel = BuildToast<DiaPanel>(parent, "DiaPanel");
    auto& bg = *panel.GetNode().Children().front();
    panel.sign = engine::Ref<engine::Node>(&Layout::Rect(bg, "Sign", 10, 40, 60, 60, Layout::LOWER_LEFT).GetNode());
    panel.passlel = engine::Ref<engine::Node>(&Layout::Rect(bg, "Passed", 730, 40, 60, 60, Layout::LOWER_LEFT).GetNode());
    return panel;
}

OriginAdsRect& BuildAdCoordinator(engine::Node& parent) {
    auto& root = Layout::Rect(parent, "OriginAdsRect", 0, 0, 1080, 1920, Layout::LOWER_LEFT).GetNode();
    auto& rect = Layout::Rect(root, "Rect", 0, 0, 1080, 1920, Layout::LOWER_LEFT).GetNode();
    auto& real = Layout::Rect(root, "RealRect", 140, 300, 800, 600, Layout::LOWER_LEFT).GetNode();
    auto& push = Layout::Rect(root, "PushItem", 40, 360, 300, 400, Layout::LOWER_LEFT).GetNode();
    root.AddComponent<GameController>();
    auto& coordinator = root.AddComponent<OriginAdsRect>();
    coordinator.rectTrans = engine::Ref<engine::ui::RectTransform>(rect.GetComponent<engine::ui::RectTransform>());
    coordinator.realTrans = engine::Ref<engine::ui::RectTransform>(real.GetComponent<engine::ui::RectTransform>());
    coordinator.pushItem = engine::Ref<engine::ui::RectTransform>(push.GetComponent<engine::ui::RectTransform>());
    return coordinator;
}

AdvertScreen& BuildAdvertScreen(engine::Node& parent) {
    constexpr engine::Color INK{0.16f, 0.14f, 0.2f, 1};
    auto& root = Layout::Stretch(parent, "AdvertScreen").GetNode();
    auto& content = Layout::Stretch(root, "Content").GetNode();
    // The backdrop takes every touch: nothing of the game can be pressed while an advert runs.
    Layout::Picture(content, "Backdrop", 540, 960, 1080, 1920, {0.05f, 0.05f, 0.09f, 0.96f});
    auto& panel = Layout::Picture(content, "Panel", 540, 1000, 920, 1180, {0.98f, 0.96f, 0.91f, 1});
    panel.SetCornerRadius(48);
    auto& sample = Layout::Text(content, "Sample", 540, 1500, 820, 100, AdvertScreen::SAMPLE_TEXT, 60);
    sample.SetColor(INK);
    auto& picture = Layout::Picture(content, "Picture", 540, 1150, 560, 520);
    picture.SetPreserveAspect(true);
    picture.SetRaycastTarget(false);
    auto& countdown = Layout::Text(content, "Countdown", 540, 820, 840, 90, "", 56);
    countdown.SetColor(INK);
    auto& track = Layout::Picture(content, "ProgressTrack", 540, 730, 760, 28, {0.82f, 0.8f, 0.76f, 1});
    track.SetCornerRadius(14);
    track.SetRaycastTarget(false);
    auto& progress = Layout::Picture(content, "Progress", 540, 730, 760, 28, Layout::BUTTON_COLOR);
    progress.SetType(engine::ui::Image::Type::Filled);
    progress.SetFillMethod(engine::ui::Image::FillMethod::Horizontal);
    progress.SetFillOrigin(0);
    progress.SetFillAmount(0);
    progress.SetRaycastTarget(false);
    auto& note = Layout::Text(content, "Note", 540, 640, 840, 80, "", 40);
    note.SetColor({0.35f, 0.32f, 0.38f, 1});
    auto& close = Layout::LabeledButton(content, "CloseButton", 540, 490, 640, 130, AdvertScreen::SKIP);
    content.SetActive(false);

    auto& screen = root.AddComponent<AdvertScreen>();
    screen.m_content = engine::Ref<engine::Node>(&content);
    screen.m_countdown = engine::Ref<engine::ui::Label>(&countdown);
    screen.m_note = engine::Ref<engine::ui::Label>(&note);
    screen.m_picture = engine::Ref<engine::ui::Image>(&picture);
    screen.m_progress = engine::Ref<engine::ui::Image>(&progress);
    screen.m_closeButton = engine::Ref<engine::ui::Button>(&close);
    screen.m_closeCaption = engine::Ref<engine::ui::Label>(Layout::Caption(close));
    return screen;
}

} // namespace monetisation
