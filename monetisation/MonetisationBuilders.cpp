#include "monetisation/MonetisationBuilders.h"

#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIGroup.h"
#include "monetisation/AdvertScreen.h"
#include "monetisation/DiaPanel.h"
#include "monetisation/GameController.h"
#include "monetisation/OriginAdsRect.h"
#include "monetisation/RefreshNum.h"
#include "monetisation/TipsPanel.h"
#include "monetisation/UiLayout.h"

namespace monetisation {

using namespace layout;

RefreshNum& BuildCoinsHeader(engine::Node& parent) {
    auto& root = Place(parent, "Header", 0, 1780, 1080, 120);
    // The bar is the first child: the header scales it in a second after it appears.
    auto& bar = Place(root, "Bar", 0, 0, 1080, 120);
    AddPicture(bar, "CoinIcon", 30, 20, 80, 80, false);
    auto& gold = AddLabel(bar, "Coins", "0", 120, 20, 160, 80);
    gold.SetCaption("Coins");
    AddPicture(bar, "TipIcon", 300, 20, 80, 80, false);
    auto& tips = AddLabel(bar, "Tips", "1", 390, 20, 120, 80);
    tips.SetCaption("Tips");

    auto& buy = AddButton(bar, "BuyTip", "Buy tip", 560, 10, 240, 100);
    auto& video = Place(buy.GetNode(), "Video", 170, 60, 60, 40);
    AddLabel(video, "Label", "Video", 0, 0, 60, 40);
    auto& coins = Place(buy.GetNode(), "Price", 150, 60, 90, 40);
    auto& price = AddLabel(coins, "Label", "400", 0, 0, 90, 40);
    price.SetCaption("Price");

    auto& use = AddButton(bar, "UseTip", "Use tip", 820, 10, 240, 100);
    auto& icon = Place(use.GetNode(), "AdIcon", 190, 60, 50, 40);
    AddLabel(icon, "Label", "Video", 0, 0, 50, 40);

    auto& header = root.AddComponent<RefreshNum>();
    header.goldNum = engine::Ref<engine::ui::Label>(&gold);
    header.tipsNum = engine::Ref<engine::ui::Label>(&tips);
    header.m_leftTab = engine::Ref<engine::ui::Button>(&buy);
    header.adsObj = engine::Ref<engine::Node>(&video);
    header.goldObj = engine::Ref<engine::Node>(&coins);
    header.tipsCoin = engine::Ref<engine::ui::Label>(&price);
    header.m_TipsTab = engine::Ref<engine::ui::Button>(&use);
    header.tipsAdsIcon = engine::Ref<engine::Node>(&icon);
    return header;
}

namespace {

template <class Panel>
Panel& BuildToast(engine::Node& parent, const char* name) {
    auto& root = Place(parent, name, 0, 0, 1080, 1920);
    auto& group = root.AddComponent<engine::ui::UIGroup>();
    group.SetAlpha(0);
    group.SetBlocksTouches(false);
    group.SetInteractable(false);
    auto& bg = AddPicture(root, "Background", 140, 700, 800, 140, false);
    auto& text = AddLabel(bg.GetNode(), "Text", "", 0, 0, 800, 140);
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
    panel.sign = engine::Ref<engine::Node>(&Place(bg, "Sign", 10, 40, 60, 60));
    panel.passlel = engine::Ref<engine::Node>(&Place(bg, "Passed", 730, 40, 60, 60));
    return panel;
}

OriginAdsRect& BuildAdCoordinator(engine::Node& parent) {
    auto& root = Place(parent, "OriginAdsRect", 0, 0, 1080, 1920);
    auto& rect = Place(root, "Rect", 0, 0, 1080, 1920);
    auto& real = Place(root, "RealRect", 140, 300, 800, 600);
    auto& push = Place(root, "PushItem", 40, 360, 300, 400);
    root.AddComponent<GameController>();
    auto& coordinator = root.AddComponent<OriginAdsRect>();
    coordinator.rectTrans = engine::Ref<engine::ui::RectTransform>(rect.GetComponent<engine::ui::RectTransform>());
    coordinator.realTrans = engine::Ref<engine::ui::RectTransform>(real.GetComponent<engine::ui::RectTransform>());
    coordinator.pushItem = engine::Ref<engine::ui::RectTransform>(push.GetComponent<engine::ui::RectTransform>());
    return coordinator;
}

AdvertScreen& BuildAdvertScreen(engine::Node& parent) {
    using engine::ui::Layout;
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
