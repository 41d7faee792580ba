/*
 * Assembles the quit, service and settings panels as node trees and gives their components the
 * links they work through. Positions count from the parent's lower-left corner, so what is in a
 * box moves with the box. The order of steps matters: links are set before a panel wakes, and
 * later siblings are drawn over earlier ones. The settings panel builds a service panel inside
 * itself, so it needs no separate call for that. The returned references point into the tree under
 * the parent and are good only as long as that tree.
 */
#include "regional/RegionalBuilders.h"

#include "engine/core/Lifetime.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "regional/GMPanel.h"
#include "regional/QuitScreen.h"
#include "regional/SettingsPanel.h"
#include "regional/TouchLong.h"

namespace regional {

using engine::ui::Layout;

namespace {

// The panels are laid out by their elements' lower-left corners, in their own
// text size and with slightly smaller button captions.
constexpr float PANEL_TEXT_SIZE = 36;
constexpr float PANEL_TITLE_SIZE = 52;
constexpr Layout::ButtonStyle PANEL_BUTTON{Layout::BUTTON_COLOR, Layout::CAPTION_COLOR, 0.38f};
// A panel's title, in dark ink: the panels are white.
engine::ui::Label& PanelTitle(engine::Node& parent, float x, float y, float w, float h, const std::string& text) {
    auto& title = Layout::Text(parent, "Title", x, y, w, h, text, PANEL_TITLE_SIZE, Layout::LOWER_LEFT);
    title.SetColor(Layout::CAPTION_COLOR);
    return title;
}
// Deduces the type from the object, so a link can be set straight from the reference a layout call
// returns.
template <class T>
engine::Ref<T> RefTo(T& object) {
    return engine::Ref<T>(&object);
}
} // namespace

QuitScreen& BuildQuitPanel(engine::Node& parent) {
    // The QuitScreen component goes on this same node, so activating the node both shows the panel
    // and wakes the component.
    auto& root = Layout::Rect(parent, "QuitPanel", 0, 0, 1080, 1920, Layout::LOWER_LEFT).GetNode();
    // Inactive while it is put together, so the panel wakes with its buttons set.
    root.SetActive(false);
    root.AddComponent<engine::ui::Image>().SetColor({0, 0, 0, 0.6f});
    // Centred on the canvas: (1080 - 800) / 2 = 140 and (1920 - 600) / 2 = 660. A change of size
    // needs a new corner.
    auto& box = Layout::Picture(root, "Box", 140, 660, 800, 600, engine::Color::White(), Layout::LOWER_LEFT);
    PanelTitle(box.GetNode(), 40, 420, 720, 120, "Quit the game?");
    // The two answers are 300 wide with 60 left free at either side: Quit covers 60 to 360, Stay
    // 440 to 740 of the box's 800.
    auto& sure = Layout::LabeledButton(box.GetNode(), "Quit", 60, 60, 300, 140, "Quit", PANEL_BUTTON, Layout::LOWER_LEFT);
    auto& stay = Layout::LabeledButton(box.GetNode(), "Stay", 440, 60, 300, 140, "Stay", PANEL_BUTTON, Layout::LOWER_LEFT);
    // Ends 20 short of the box's top right corner: 680 + 100 = 780 of 800, and 480 + 100 = 580 of
    // 600.
    auto& close = Layout::LabeledButton(box.GetNode(), "Close", 680, 480, 100, 100, "Close", PANEL_BUTTON, Layout::LOWER_LEFT);
    auto& quit = root.AddComponent<QuitScreen>();
    // Awake subscribes only to the buttons linked by then; a link set after the first activation
    // would get no click handler.
    quit.btn_sure = RefTo(sure);
    quit.btn_stay = RefTo(stay);
    quit.btn_close = RefTo(close);
    // Handed back still inactive; OpenPanel is what activates it.
    return quit;
}

GMPanel& BuildGMPanel(engine::Node& parent) {
    // The component sits on this holder and the visible part in a child, so hiding that child
    // leaves the component's own node active.
    auto& holder = Layout::Rect(parent, "GMPanel", 0, 0, 1080, 1920, Layout::LOWER_LEFT).GetNode();
    auto& gm = holder.AddComponent<GMPanel>();
    auto& panel = Layout::Rect(holder, "Panel", 0, 0, 1080, 1920, Layout::LOWER_LEFT).GetNode();
    panel.AddComponent<engine::ui::Image>().SetColor({0, 0, 0, 0.6f});
    auto& box = Layout::Picture(panel, "Box", 190, 660, 700, 600, engine::Color::White(), Layout::LOWER_LEFT);
    PanelTitle(box.GetNode(), 50, 460, 600, 100, "Service");
    engine::Ref<GMPanel> self(&gm);
    // The 500 wide buttons leave 100 at either side of the 700 wide box. The lower row ends at 150
    // + 120 = 270, which leaves a gap of 30 below this one.
    auto& removeAds = Layout::LabeledButton(box.GetNode(), "RemoveAds", 100, 300, 500, 120, "Remove ads", PANEL_BUTTON, Layout::LOWER_LEFT);
    auto& coins = Layout::LabeledButton(box.GetNode(), "Coins", 100, 150, 500, 120, "10000 coins", PANEL_BUTTON, Layout::LOWER_LEFT);
    auto& close = Layout::LabeledButton(box.GetNode(), "Close", 520, 480, 160, 100, "Close", PANEL_BUTTON, Layout::LOWER_LEFT);
    // The buttons live and die with the panel, so their handlers may hold it by a checked reference.
    (void)removeAds.Clicked.Subscribe(engine::BindTo(self, [](GMPanel& p) { p.RemoveAds(); })).Release();
    (void)coins.Clicked.Subscribe(engine::BindTo(self, [](GMPanel& p) { p.Buy10000Coins(); })).Release();
    (void)close.Clicked.Subscribe(engine::BindTo(self, [](GMPanel& p) { p.Hide(); })).Release();
    gm.panel = RefTo(panel);
    panel.SetActive(false);
    return gm;
}

// Builds three levels: the holder carries the component, its child root carries the dark
// background and the pop-up, and the service panel is a second child beside root. Since the
// service panel is not under root, deactivating root does not hide it.
SettingsPanel& BuildSettingsPanel(engine::Node& parent) {
    auto& holder = Layout::Rect(parent, "SettingsPanel", 0, 0, 1080, 1920, Layout::LOWER_LEFT).GetNode();
    // Inactive while it is put together: the panel reads its links when it wakes.
    holder.SetActive(false);
    auto& root = Layout::Rect(holder, "Root", 0, 0, 1080, 1920, Layout::LOWER_LEFT).GetNode();
    auto& bg = Layout::Picture(root, "Background", 0, 0, 1080, 1920, engine::Color::White(), Layout::LOWER_LEFT);
    // Replaces the white passed above with black at 60 percent, which darkens the whole canvas
    // behind the pop-up.
    bg.SetColor({0, 0, 0, 0.6f});
    auto& panelImage = Layout::Picture(root, "Panel", 90, 460, 900, 1000, engine::Color::White(), Layout::LOWER_LEFT);
    auto& panel = panelImage.GetNode();
    PanelTitle(panel, 100, 860, 700, 100, "About");
    // Two columns of 340 wide buttons: 80 to 420 and 480 to 820, with 80 left free at either side
    // of the 900 wide panel.
    auto& qq = Layout::LabeledButton(panel, "QQ", 80, 700, 340, 110, "QQ group", PANEL_BUTTON, Layout::LOWER_LEFT);
    auto& moreGame = Layout::LabeledButton(panel, "MoreGame", 480, 700, 340, 110, "More games", PANEL_BUTTON, Layout::LOWER_LEFT);
    // Starts empty; the settings component gets the label through its Mail link.
    auto& mail = Layout::Text(panel, "Mail", 80, 600, 740, 80, "", PANEL_TEXT_SIZE, Layout::LOWER_LEFT);
    mail.SetColor(Layout::CAPTION_COLOR);
    auto& agreement = Layout::LabeledButton(panel, "UserAgreement", 80, 460, 340, 110, "User agreement", PANEL_BUTTON, Layout::LOWER_LEFT);
    auto& privacy = Layout::LabeledButton(panel, "Privacy", 480, 460, 340, 110, "Privacy policy", PANEL_BUTTON, Layout::LOWER_LEFT);
    auto& removeAds = Layout::LabeledButton(panel, "RemoveAds", 80, 320, 340, 110, "Remove ads", PANEL_BUTTON, Layout::LOWER_LEFT);
    auto& gm = Layout::LabeledButton(panel, "GM", 480, 320, 340, 110, "Service", PANEL_BUTTON, Layout::LOWER_LEFT);
    // Alone in its row and so centred: (900 - 340) / 2 = 280.
    auto& version = Layout::LabeledButton(panel, "Version", 280, 160, 340, 110, "Version", PANEL_BUTTON, Layout::LOWER_LEFT);
    version.GetNode().AddComponent<TouchLong>();
    // Wide enough for its caption on one line in either language.
    auto& close = Layout::LabeledButton(panel, "Close", 720, 880, 160, 100, "Close", PANEL_BUTTON, Layout::LOWER_LEFT);

    auto& settings = holder.AddComponent<SettingsPanel>();
    settings.QQ = RefTo(qq.GetNode());
    settings.MoreGame = RefTo(moreGame.GetNode());
    settings.Mail = RefTo(mail);
    settings.bg = RefTo(bg.GetNode());
    // The layout call returned an image, so the rectangle is fetched from the image's node.
    settings.panel = engine::Ref<engine::ui::RectTransform>(panel.GetComponent<engine::ui::RectTransform>());
    settings.GM = RefTo(gm.GetNode());

    engine::Ref<SettingsPanel> self(&settings);
    // Built after the pop-up, so the service panel is drawn over it.
    engine::Ref<GMPanel> service(&BuildGMPanel(holder));
    // Turns a member function into a click handler. The inner lambda holds its own copy of the
    // reference, since it outlives this function, and looks the panel up at each click, so a click
    // after the panel is gone does nothing.
    auto on = [self](void (SettingsPanel::*handler)()) {
        return [self, handler] {
            if (auto* p = self.Get()) (p->*handler)();
        };
    };
    (void)moreGame.Clicked.Subscribe(on(&SettingsPanel::OpenMoreGame)).Release();
    (void)agreement.Clicked.Subscribe(on(&SettingsPanel::OnUserrXyClick)).Release();
    (void)privacy.Clicked.Subscribe(on(&SettingsPanel::OnYinsiClick)).Release();
    (void)removeAds.Clicked.Subscribe(on(&SettingsPanel::RemoveAdsClick)).Release();
    (void)close.Clicked.Subscribe(on(&SettingsPanel::Hide)).Release();
    (void)gm.Clicked.Subscribe([service] {
        if (auto* p = service.Get()) p->Display();
    }).Release();

    // Root is hidden before the holder is activated, so the component wakes with its links set
    // while the pop-up stays out of sight. In the other order the pop-up would be active for a
    // moment.
    root.SetActive(false);
    holder.SetActive(true);
    return settings;
}

} // namespace regional
