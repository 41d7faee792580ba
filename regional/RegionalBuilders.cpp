#include "regional/RegionalBuilders.h"

#include "engine/core/Lifetime.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "monetisation/UiLayout.h"
#include "regional/GMPanel.h"
#include "regional/QuitScreen.h"
#include "regional/SettingsPanel.h"
#include "regional/TouchLong.h"

namespace regional {

using namespace monetisation::layout;

namespace {
template <class T>
engine::Ref<T> RefTo(T& object) {
    return engine::Ref<T>(&object);
}
} // namespace

QuitScreen& BuildQuitPanel(engine::Node& parent) {
    auto& root = Place(parent, "QuitPanel", 0, 0, 1080, 1920);
    // Inactive while it is put together, so the panel wakes with its buttons set.
    root.SetActive(false);
    root.AddComponent<engine::ui::Image>().SetColor({0, 0, 0, 0.6f});
    auto& box = AddPicture(root, "Box", 140, 660, 800, 600);
    AddLabel(box.GetNode(), "Title", "Quit the game?", 40, 420, 720, 120);
    auto& sure = AddButton(box.GetNode(), "Quit", "Quit", 60, 60, 300, 140);
    auto& stay = AddButton(box.GetNode(), "Stay", "Stay", 440, 60, 300, 140);
    auto& close = AddButton(box.GetNode(), "Close", "Close", 680, 480, 100, 100);
    auto& quit = root.AddComponent<QuitScreen>();
    quit.btn_sure = RefTo(sure);
    quit.btn_stay = RefTo(stay);
    quit.btn_close = RefTo(close);
    return quit;
}

GMPanel& BuildGMPanel(engine::Node& parent) {
    auto& holder = Place(parent, "GMPanel", 0, 0, 1080, 1920);
    auto& gm = holder.AddComponent<GMPanel>();
    auto& panel = Place(holder, "Panel", 0, 0, 1080, 1920);
    panel.AddComponent<engine::ui::Image>().SetColor({0, 0, 0, 0.6f});
    auto& box = AddPicture(panel, "Box", 190, 660, 700, 600);
    AddLabel(box.GetNode(), "Title", "Service", 50, 460, 600, 100);
    engine::Ref<GMPanel> self(&gm);
    auto& removeAds = AddButton(box.GetNode(), "RemoveAds", "Remove ads", 100, 300, 500, 120);
    auto& coins = AddButton(box.GetNode(), "Coins", "10000 coins", 100, 150, 500, 120);
    auto& close = AddButton(box.GetNode(), "Close", "Close", 580, 480, 100, 100);
    // The buttons live and die with the panel, so their handlers may hold it by a checked reference.
    (void)removeAds.Clicked.Subscribe(engine::BindTo(self, [](GMPanel& p) { p.RemoveAds(); })).Release();
    (void)coins.Clicked.Subscribe(engine::BindTo(self, [](GMPanel& p) { p.Buy10000Coins(); })).Release();
    (void)close.Clicked.Subscribe(engine::BindTo(self, [](GMPanel& p) { p.Hide(); })).Release();
    gm.panel = RefTo(panel);
    panel.SetActive(false);
    return gm;
}

SettingsPanel& BuildSettingsPanel(engine::Node& parent) {
    auto& holder = Place(parent, "SettingsPanel", 0, 0, 1080, 1920);
    // Inactive while it is put together: the panel reads its links when it wakes.
    holder.SetActive(false);
    auto& root = Place(holder, "Root", 0, 0, 1080, 1920);
    auto& bg = AddPicture(root, "Background", 0, 0, 1080, 1920);
    bg.SetColor({0, 0, 0, 0.6f});
    auto& panelImage = AddPicture(root, "Panel", 90, 460, 900, 1000);
    auto& panel = panelImage.GetNode();
    AddLabel(panel, "Title", "Settings", 100, 860, 700, 100);
    auto& qq = AddButton(panel, "QQ", "QQ group", 80, 700, 340, 110);
    auto& moreGame = AddButton(panel, "MoreGame", "More games", 480, 700, 340, 110);
    auto& mail = AddLabel(panel, "Mail", "", 80, 600, 740, 80);
    auto& agreement = AddButton(panel, "UserAgreement", "User agreement", 80, 460, 340, 110);
    auto& privacy = AddButton(panel, "Privacy", "Privacy policy", 480, 460, 340, 110);
    auto& removeAds = AddButton(panel, "RemoveAds", "Remove ads", 80, 320, 340, 110);
    auto& gm = AddButton(panel, "GM", "Service", 480, 320, 340, 110);
    auto& version = AddButton(panel, "Version", "Version", 280, 160, 340, 110);
    version.GetNode().AddComponent<TouchLong>();
    auto& close = AddButton(panel, "Close", "Close", 780, 880, 100, 100);

    auto& settings = holder.AddComponent<SettingsPanel>();
    settings.QQ = RefTo(qq.GetNode());
    settings.MoreGame = RefTo(moreGame.GetNode());
    settings.Mail = RefTo(mail);
    settings.bg = RefTo(bg.GetNode());
    settings.panel = engine::Ref<engine::ui::RectTransform>(panel.GetComponent<engine::ui::RectTransform>());
    settings.GM = RefTo(gm.GetNode());

    engine::Ref<SettingsPanel> self(&settings);
    // Built after the pop-up, so the service panel is drawn over it.
    engine::Ref<GMPanel> service(&BuildGMPanel(holder));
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

    root.SetActive(false);
    holder.SetActive(true);
    return settings;
}

} // namespace regional
