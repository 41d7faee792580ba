/*
 * Builds the main scene in code: its canvases, screens, pop-ups and the components behind them.
 * Components are created first and then joined through Ref fields and event handlers. At the end a
 * scene binding offers the shared ones to the container, by interface as well as by their own
 * type. Links between screens go by id through references, so a screen can be linked before it is
 * built. The progress bar, the ad error pop-up and the settings have local helpers, while most
 * other screens come from the builders of their own modules.
 */
#include "app/root/MainScene.h"

#include "app/UserProgressTracker.h"
#include "app/root/Game.h"
#include "app/root/LevelManagerInstaller.h"
#include "app/root/LoadMainScene.h"
#include "app/root/UiBuilder.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/di/SceneContext.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIGroup.h"
#include "meta/MusicPlayer.h"
#include "monetisation/TjDataManager.h"
#include "monetisation/TorvaneAds.h"
#include "screens/DimController.h"
#include "screens/PopupUIController.h"
#include "screens/ProgressBarUI.h"
#include "screens/ScreenReferenceNotLoadable.h"
#include "screens/UIScreenBehaviour.h"
#include "story/play/LevelScreen.h"
#include "engine/render/Camera2D.h"
#include "engine/ui/Toggle.h"
#include "meta/StarServices.h"
#include "monetisation/MonetisationBuilders.h"
#include "monetisation/OriginAdsRect.h"
#include "regional/QuitScreen.h"
#include "regional/RegionalBuilders.h"
#include "regional/SettingsPanel.h"
#include "screens/menus/MenuBuilders.h"
#include "screens/settings/SettingsUIController.h"
#include "story_ui/ChoiceUI.h"
#include "story_ui/StoryUiBuilders.h"
#include "story_ui/WinCaller.h"

namespace app {

namespace {

// Used both to build the pop-up and to make the reference given to TorvaneAds, so the two ids
// cannot drift apart.
constexpr const char* AD_ERROR_SCREEN = "AdErrorScreen";

// The progress bar over the level: one icon per choice, the level numbers at its ends.
void BuildProgressBar(engine::Node& parent) {
    // Positions are x, y, width and height in the coordinates of the whole canvas, not relative to
    // the parent: the outline repeats the numbers of the panel it lies in. The bar runs from x 90
    // to 990.
    auto& body = UiBuilder::Panel(parent, "ProgressBar", 90, 1760, 900, 80);
    auto& group = body.AddComponent<engine::ui::UIGroup>();
    // The bar lies on a canvas above the screens. The group lets touches through, and the outline,
    // icons and separators also give up being raycast targets, so the bar does not take taps meant
    // for the level.
    group.SetBlocksTouches(false);
    auto& outline = UiBuilder::Image(body, "Outline", 90, 1760, 900, 80, {0, 0, 0, 0.3f});
    outline.SetRaycastTarget(false);
    // The content runs from x 170 to 910, which leaves room for the level number at 100 to 160 and
    // the next one at 920 to 980.
    auto& content = UiBuilder::Panel(body, "Content", 170, 1770, 740, 60);
    auto& bar = body.AddComponent<screens::ProgressBarUI>();
    bar.m_body = engine::Ref<engine::ui::UIGroup>(&group);
    bar.m_content = engine::Ref<engine::ui::RectTransform>(content.GetComponent<engine::ui::RectTransform>());
    bar.m_outline = engine::Ref<engine::ui::RectTransform>(&outline.GetRectTransform());
    bar.m_levelNumber = engine::Ref<engine::ui::Label>(&UiBuilder::Label(body, "LevelNumber", "", 100, 1770, 60, 60));
    bar.m_nextLevelNumber = engine::Ref<engine::ui::Label>(&UiBuilder::Label(body, "NextLevelNumber", "", 920, 1770, 60, 60));
    constexpr int ICONS = 12;
    // Each icon gets an equal slot of the 740 wide content, about 61.7. Keep 740 and the 170 used
    // below in step with the content panel, as they are repeated by hand.
    const float step = 740.0f / ICONS;
    for (int i = 0; i < ICONS; ++i) {
        // An icon starts 4 into its slot and is 12 narrower than it, so icon 0 covers about 174 to
        // 223.7 and icon 1 starts at about 235.7.
        auto& icon = UiBuilder::Image(content, "Page" + std::to_string(i), 170 + i * step + 4, 1780, step - 12, 40);
        icon.SetRaycastTarget(false);
        bar.m_pageIcons.push_back(engine::Ref<engine::ui::Image>(&icon));
        // Separators stand only between icons, so 12 icons get 11. Separator 0 starts at about
        // 225.7 and is 4 wide, which puts it inside the gap between icons 0 and 1.
        if (i + 1 < ICONS) {
            auto& separator = UiBuilder::Image(content, "Separator" + std::to_string(i), 170 + (i + 1) * step - 6, 1795, 4, 10);
            separator.SetRaycastTarget(false);
            bar.m_separators.push_back(engine::Ref<engine::ui::Image>(&separator));
        }
    }
    bar.m_clearStyle.m_progressColor = {1, 1, 1, 0.4f};
    bar.m_config.m_outcomeStyles = {
        story::OutcomeConfig::Style(story::OutcomeType::Good, {0.3f, 0.8f, 0.3f}, {0.3f, 0.8f, 0.3f}, nullptr, nullptr, false, false, {1, 1, 1}),
        story::OutcomeConfig::Style(story::OutcomeType::Bad, {0.9f, 0.2f, 0.2f}, {0.9f, 0.2f, 0.2f}, nullptr, nullptr, false, false, {1, 1, 1}),
        story::OutcomeConfig::Style(story::OutcomeType::Special, {1, 0.8f, 0.1f}, {1, 0.8f, 0.1f}, nullptr, nullptr, true, true, {1, 1, 1}),
        story::OutcomeConfig::Style(story::OutcomeType::OneTimeSpecial, {1, 0.8f, 0.1f}, {1, 0.8f, 0.1f}, nullptr, nullptr, true, true,
                                    {1, 1, 1}),
    };
}

// The pop-up shown when no rewarded video came.
void BuildAdErrorScreen(engine::Node& parent) {
    auto& root = UiBuilder::FullScreen(parent, AD_ERROR_SCREEN);
    root.AddComponent<engine::ui::UIGroup>();
    auto& screen = root.AddComponent<screens::UIScreenBehaviour>(AD_ERROR_SCREEN, screens::TransitionType::OnlyShow,
                                                                 screens::TransitionType::OnlyHide);
    auto& popup = root.AddComponent<screens::PopupUIController>();
    UiBuilder::Image(root, "Window", 140, 760, 800, 400, {0.15f, 0.15f, 0.2f});
    UiBuilder::Label(root, "Message", "No video is available right now. Please try again later.", 180, 960, 720, 160);
    auto& ok = UiBuilder::Button(root, "OkButton", "OK", 390, 800, 300, 120);
    // The handlers outlive this function, so they hold a copy of the Ref and check it on every
    // call. A call that finds no controller does nothing.
    engine::Ref<screens::PopupUIController> popupRef(&popup);
    ok.Clicked.Subscribe([popupRef] {
        if (auto* p = popupRef.Get()) p->OnBackClicked();
    }).Release();
    // The controller learns of the pop-up's life only through these handlers: the request when the
    // screen is asked for, and AfterHide once it is hidden. The request is taken by value and
    // moved on, so this handler must not use it afterwards.
    screen.Requested().Subscribe([popupRef](screens::RequestPtr request) {
        if (auto* p = popupRef.Get()) p->OnRequest(std::move(request));
    }).Release();
    screen.PostHide().Subscribe([popupRef] {
        if (auto* p = popupRef.Get()) p->AfterHide();
    }).Release();
}

constexpr const char* SETTINGS_SCREEN = "SettingsScreen";

// Makes a reference to a screen that is built into this scene. Nothing here checks the id, so it
// must be the one the screen was created with, as SETTINGS_SCREEN is in BuildSettingsScreen.
std::shared_ptr<screens::ScreenReference> Resident(const std::string& id) {
    return std::make_shared<screens::ScreenReferenceNotLoadable>(id, false);
}

// The settings pop-up: the music and vibration switches and the publisher's links.
void BuildSettingsScreen(engine::Node& parent) {
    auto& root = UiBuilder::FullScreen(parent, SETTINGS_SCREEN);
    root.AddComponent<engine::ui::UIGroup>();
    auto& screen = root.AddComponent<screens::UIScreenBehaviour>(SETTINGS_SCREEN, screens::TransitionType::OnlyShow,
                                                                 screens::TransitionType::OnlyHide);
    auto& settings = root.AddComponent<screens::SettingsUIController>();
    auto& popup = root.AddComponent<screens::PopupUIController>();
    UiBuilder::Image(root, "Window", 140, 560, 800, 900, {0.15f, 0.15f, 0.2f});
    UiBuilder::Label(root, "Title", "Settings", 190, 1330, 700, 100);
    // Makes one switch row: a background image that carries the Toggle, with the caption stretched
    // over it. The caption is not a raycast target, or it would lie over the image and take the
    // press. Rows are 110 high, so the y values 1190 and 1060 leave a gap of 20.
    auto toggle = [&root](const std::string& name, const std::string& caption, float y) -> engine::ui::Toggle& {
        auto& image = UiBuilder::Image(root, name, 190, y, 700, 110, {0.25f, 0.25f, 0.3f});
        auto& t = image.GetNode().AddComponent<engine::ui::Toggle>();
        auto& label = UiBuilder::FullScreen(image.GetNode(), "Caption").AddComponent<engine::ui::Label>();
        label.SetText(caption);
        label.SetRaycastTarget(false);
        return t;
    };
    auto& music = toggle("MusicToggle", "Music on/off", 1190);
    auto& vibro = toggle("VibroToggle", "Vibration on/off", 1060);
    // The controller gets the toggles themselves as well as their changes: it can reach them
    // through these fields, while the handlers below pass on what the player switches.
    settings.m_musicToggle = engine::Ref<engine::ui::Toggle>(&music);
    settings.m_vibroToggle = engine::Ref<engine::ui::Toggle>(&vibro);
    engine::Ref<screens::SettingsUIController> ref(&settings);
    music.ValueChanged.Subscribe([ref](bool on) {
        if (auto* s = ref.Get()) s->SetMusic(on);
    }).Release();
    vibro.ValueChanged.Subscribe([ref](bool on) {
        if (auto* s = ref.Get()) s->SetVibro(on);
    }).Release();
    // Makes a button that calls one method of the settings controller. The click handler copies
    // the Ref and the method pointer, because it runs after this function has returned; root is
    // captured by reference only for use during the build. The node is returned for callers that
    // must keep it. Buttons are 330 wide, so columns at x 190 and 560 leave 40 between them.
    auto button = [&root, ref](const std::string& name, const std::string& caption, float x, float y, void (screens::SettingsUIController::*action)()) {
        auto& b = UiBuilder::Button(root, name, caption, x, y, 330, 100);
        b.Clicked.Subscribe([ref, action] {
            if (auto* s = ref.Get()) (s->*action)();
        }).Release();
        return &b.GetNode();
    };
    // The controller keeps the nodes of this button, the ads button, the QQ label and the mail
    // panel. The privacy, agreement and consent buttons need only their click handlers, so their
    // nodes are dropped.
    settings.moreGame = engine::Ref<engine::Node>(button("MoreGames", "More games", 190, 920, &screens::SettingsUIController::OpenMoreGame));
    button("Privacy", "Privacy policy", 560, 920, &screens::SettingsUIController::Yinsi);
    button("Agreement", "User agreement", 190, 800, &screens::SettingsUIController::UserXy);
    button("Consent", "Revoke consent", 560, 800, &screens::SettingsUIController::RevokeGDPR);
    settings.GMAds = engine::Ref<engine::Node>(button("GMAds", "Remove ads", 190, 680, &screens::SettingsUIController::RemoveAds));
    settings.QQ = engine::Ref<engine::Node>(&UiBuilder::Label(root, "QQ", "QQ group", 560, 680, 330, 100).GetNode());
    auto& mail = UiBuilder::Panel(root, "Mail", 190, 580, 700, 90);
    settings.Mail = engine::Ref<engine::Node>(&mail);
    settings.txt_Mail = engine::Ref<engine::ui::Label>(&UiBuilder::Label(mail, "Address", "", 190, 580, 700, 90));
    engine::Ref<screens::PopupUIController> popupRef(&popup);
    // Closing goes through the pop-up controller, not the settings controller, which only deals
    // with the contents.
    UiBuilder::Button(root, "Close", "Close", 375, 440, 330, 100).Clicked.Subscribe([popupRef] {
        if (auto* p = popupRef.Get()) p->OnBackClicked();
    }).Release();
    screen.PreShow().Subscribe([ref] {
        if (auto* s = ref.Get()) s->BeforeShow();
    }).Release();
    // One handler serves both controllers, which fixes the order: the settings finish first, then
    // the pop-up.
    screen.PostHide().Subscribe([ref, popupRef] {
        if (auto* s = ref.Get()) s->AfterHide();
        if (auto* p = popupRef.Get()) p->AfterHide();
    }).Release();
    screen.Requested().Subscribe([popupRef](screens::RequestPtr request) {
        if (auto* p = popupRef.Get()) p->OnRequest(std::move(request));
    }).Release();
}

} // namespace

// The order matters in places: a component must exist before a Ref to it is handed out, and the
// scene binding comes last because it captures components made throughout the function.
void BuildMainScene(engine::Scene& scene, Game& game) {
    engine::Node& root = scene.CreateNode("Main");
    auto& context = root.AddComponent<engine::SceneContext>();
    auto& installer = root.AddComponent<LevelManagerInstaller>();
    // LevelManagerInstaller copies this field into the container when it installs its bindings, so
    // it is set before the installer is handed to the context.
    installer.m_levelSequences = game.Content().sequences;
    context.AddInstaller(installer);
    root.AddComponent<LoadMainScene>();

    // The story is seen through one camera: 19.2 units from the bottom of the screen to its top.
    scene.CreateNode("MainCamera").AddComponent<engine::render::Camera2D>().SetOrthographicSize(9.6f);

    // Kept by reference because the scene binding at the end offers this same component as
    // IStoreUserProgress.
    auto& tracker = scene.CreateNode("UserProgress").AddComponent<UserProgressTracker>();
    scene.CreateNode("TjDataManager").AddComponent<monetisation::TjDataManager>();

    auto& musicNode = scene.CreateNode("Music");
    musicNode.AddComponent<engine::AudioSource>();
    auto& music = musicNode.AddComponent<meta::MusicPlayer>();
    // Writes through m_library without a check, so the player must already have a library as soon
    // as it is added.
    music.m_library->m_defaultClip = std::make_shared<engine::AudioClip>("menu theme", 90.0f);

    // Screens, then the shadow, the pop-ups over it, toasts, the regional panels,
    // the loading cover, and the curtain over everything.
    auto& screensCanvas = UiBuilder::Canvas(scene, "ScreensCanvas", 0);
    // The overlay at 5 lies under the shadow at 10, so a shadow raised behind a pop-up at 20 also
    // covers the progress bar and the choices. A new canvas needs a number that fits this order.
    auto& overlayCanvas = UiBuilder::Canvas(scene, "OverlayCanvas", 5);
    auto& shadowCanvas = UiBuilder::Canvas(scene, "ShadowCanvas", 10);
    auto& popupCanvas = UiBuilder::Canvas(scene, "PopupCanvas", 20);
    auto& toastCanvas = UiBuilder::Canvas(scene, "ToastCanvas", 30);
    auto& panelCanvas = UiBuilder::Canvas(scene, "PanelCanvas", 40);
    auto& loadingCanvas = UiBuilder::Canvas(scene, "LoadingCanvas", 50);
    auto& curtainCanvas = UiBuilder::Canvas(scene, "CurtainCanvas", 100);

    // Full screens.
    menus::StartScreenLinks links;
    // These references are made before the level, level select and settings screens exist. They
    // carry ids, so only the spelling of the id ties them to the screens built below.
    links.level = Resident(story::LevelScreen::ID);
    links.levelSelect = Resident(menus::LEVEL_SELECT_SCREEN_ID);
    links.settings = Resident(SETTINGS_SCREEN);
    menus::BuildStartScreen(screensCanvas, links);
    auto& levelScreenNode = UiBuilder::FullScreen(screensCanvas, story::LevelScreen::ID);
    levelScreenNode.AddComponent<story::LevelScreen>();
    menus::BuildLevelSelectScreen(screensCanvas, Resident(menus::COMING_SOON_SCREEN_ID));
    story_ui::BuildWinScreen(screensCanvas, nullptr, nullptr);
    story_ui::BuildAdScreen(screensCanvas);

    // What shows over a level: its progress, the choices, stars, coins and tips.
    BuildProgressBar(overlayCanvas);
    // The choice UI and the win caller are kept for the scene binding, where the story gets them
    // as IChoiceMaker and IWinCaller.
    auto& choices = story_ui::BuildChoiceUI(overlayCanvas, story_ui::DefaultOutcomeConfig());
    // The result is used twice: the counter gets its animator here, and the scene binding keeps a
    // copy for BindStarServices. Both must come from this one call, or the counter would follow a
    // different animator from the one that is bound.
    auto stars = meta::BuildStarServices(scene.CreateNode("StarServices"));
    meta::BuildStarCounter(overlayCanvas, *stars.animator);
    monetisation::BuildCoinsHeader(overlayCanvas);
    auto& winCaller = story_ui::BuildWinCaller(overlayCanvas, Resident(story_ui::WIN_SCREEN_ID));

    // Pop-ups.
    story_ui::BuildReviveScreen(popupCanvas, story_ui::DefaultReviveConfig());
    story_ui::BuildGameOverScreen(popupCanvas);
    menus::BuildComingSoonScreen(popupCanvas);
    menus::BuildRateUsScreen(popupCanvas);
    menus::BuildRateUsStarter(popupCanvas, Resident(menus::RATE_US_SCREEN_ID));
    BuildSettingsScreen(popupCanvas);
    BuildAdErrorScreen(popupCanvas);

    monetisation::BuildTipsPanel(toastCanvas);
    monetisation::BuildDiaPanel(toastCanvas);

    auto& coordinator = monetisation::BuildAdCoordinator(panelCanvas);
    auto& quit = regional::BuildQuitPanel(panelCanvas);
    // The link is made here because the coordinator is built before the quit panel. The
    // coordinator sees the panel only as IQuitPanel.
    coordinator.quitScreen = engine::Ref<monetisation::IQuitPanel>(&quit);
    regional::BuildSettingsPanel(panelCanvas);

    menus::BuildLoadingScreen(loadingCanvas, Resident(menus::START_SCREEN_ID));

    auto& dimmerNode = scene.CreateNode("Dimmer");
    auto& dimmer = dimmerNode.AddComponent<screens::DimController>();
    // Both images fill the screen and start fully transparent. The shadow goes under the pop-ups
    // and the curtain on the highest canvas, so one dimmer can darken what lies behind a pop-up or
    // cover everything.
    auto& shadow = UiBuilder::FullScreenImage(shadowCanvas, "Shadow", {0, 0, 0, 0});
    auto& curtain = UiBuilder::FullScreenImage(curtainCanvas, "Curtain", {0, 0, 0, 0});
    // Neither stops a touch until something raises it.
    shadow.SetRaycastTarget(false);
    curtain.SetRaycastTarget(false);
    dimmer.m_shadow = engine::Ref<engine::ui::Image>(&shadow);
    dimmer.m_curtain = engine::Ref<engine::ui::Image>(&curtain);

    // Invisible, but unlike the shadow and the curtain it is left as a raycast target. It is kept
    // from taking touches by its inactive node instead, so activating the node is enough to block
    // input on the canvases below.
    auto& blocker = UiBuilder::FullScreenImage(curtainCanvas, "InputBlocker", {0, 0, 0, 0});
    blocker.GetNode().SetActive(false);
    auto& ads = scene.CreateNode("Ads").AddComponent<monetisation::TorvaneAds>();
    // The id matches the pop-up made by BuildAdErrorScreen, which is how the ads component reaches
    // it without a pointer to it.
    ads.m_errorScreen = std::make_shared<screens::ScreenReferenceNotLoadable>(AD_ERROR_SCREEN, false);
    ads.m_inputBlocker = engine::Ref<engine::Node>(&blocker.GetNode());
    installer.m_adsSupplier = engine::Ref<monetisation::TorvaneAds>(&ads);

    // The captured names are references to components, so capturing them by reference binds to the
    // components and not to this function's locals. The game and these components must still be
    // alive when the context runs the binding. The star services are a local value and are
    // therefore copied.
    context.AddSceneBinding([&game, &tracker, &dimmer, &music, &choices, &winCaller, stars](engine::Container& c) {
        // These instances belong to the game and are shared, not created by the container.
        // LevelManagerInstaller depends on two of them: the settings store for UserSettings and
        // TorvaneAnalytics, and the advertising package for TorvaneAnalytics.
        c.Bind<engine::ISettingsStore>().FromInstance(game.Settings());
        c.Bind<engine::DataDirectory>().FromInstance(game.Data());
        c.Bind<platform::IAdvertisingPackage>().FromInstance(game.Advertising());
        c.Bind<platform::IRegionalSdk>().FromInstance(game.Regional());
        c.Bind<platform::IHaptics>().FromInstance(game.Haptics());
        // FromExisting offers the components already placed in the scene. Building new ones here
        // would give callers objects without the Ref fields and handlers wired above.
        c.BindInterfacesAndSelfTo<UserProgressTracker, IStoreUserProgress>().FromExisting(tracker);
        c.BindInterfacesAndSelfTo<screens::DimController, screens::IDimScreen>().FromExisting(dimmer);
        c.BindInterfacesAndSelfTo<meta::MusicPlayer, meta::IMusicPlayer>().FromExisting(music);
        c.BindInterfacesAndSelfTo<story_ui::ChoiceUI, story::IChoiceMaker>().FromExisting(choices);
        c.BindInterfacesAndSelfTo<story_ui::WinCaller, story::IWinCaller>().FromExisting(winCaller);
        meta::BindStarServices(c, stars);
    });
}

} // namespace app
