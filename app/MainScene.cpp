#include "app/MainScene.h"

#include "progress/UpgradeBehaviour.h"
#include "progress/UserProgressTracker.h"
#include "app/BookPageCount.h"
#include "app/Game.h"
#include "app/GameTexts.h"
#include "album/AlbumBuilders.h"
#include "coloring/ColoringScreenBuilder.h"
#include "coloring/ColoringScreenController.h"
#include "coloring/CompletedScreen.h"
#include "app/LevelManagerInstaller.h"
#include "app/LoadMainScene.h"
#include "app/StoreNotice.h"
#include "rewards/DailyGiftsConfig.h"
#include "rewards/GiftBuilders.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "rewards/GiftButtonController.h"
#include "screens/FitWidthToChildren.h"
#include "screens/menus/StartUIController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Lifetime.h"
#include "engine/di/SceneContext.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIGroup.h"
#include "meta/MusicPlayer.h"
#include "meta/SoundsManager.h"
#include "monetisation/TjDataManager.h"
#include "monetisation/TorvaneAds.h"
#include "screens/DimController.h"
#include "screens/PopupUIController.h"
#include "screens/ProgressBarUI.h"
#include "screens/ScreenReferenceNotLoadable.h"
#include "screens/ToggleAnimator.h"
#include "screens/UIScreenBehaviour.h"
#include "playback/LevelScreen.h"
#include "engine/render/Camera2D.h"
#include "engine/ui/Toggle.h"
#include "meta/StarServices.h"
#include "monetisation/MonetisationBuilders.h"
#include "monetisation/TipsPanel.h"
#include "monetisation/OriginAdsRect.h"
#include "monetisation/RegionalEdition.h"
#include "regional/QuitScreen.h"
#include "regional/RegionalBuilders.h"
#include "regional/SettingsPanel.h"
#include "screens/menus/LoadingScreenController.h"
#include "screens/menus/MenuBuilders.h"
#include "screens/settings/SettingsUIController.h"
#include "story_ui/ChoiceUI.h"
#include "story_ui/StoryUiBuilders.h"
#include "story_ui/WinCaller.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/core/Errors.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/skeleton/StateMachineData.h"
#include "meta/PlayerSkinShop.h"
#include "screens/ScreenBehaviour.h"
#include "engine/skeleton/SkeletonJson.h"
#include "engine/skeleton/Skin.h"
#include "engine/assets/JsonDocument.h"
#include "meta/ApplySkin.h"
#include "meta/CombinedSkinStorage.h"
#include "meta/SkinSelector.h"
#include "meta/SkinStorageFile.h"
#include "regional/GuidManager.h"
#include "playback/SpeechBubbleAnimation.h"
#include "regional/ForbiddenWords.h"
#include "regional/GuideManager.h"
#include "regional/StartScreenGuide.h"
#include "screens/menus/RateUsStarter.h"
#include "screens/menus/RateUsUIController.h"
#include "screens/menus/StartUIController.h"

#include <algorithm>

namespace app {

namespace {

constexpr const char* AD_ERROR_SCREEN = "AdErrorScreen";

// The progress bar over the level: one icon per choice, the level numbers at its ends.
void BuildProgressBar(engine::Node& parent) {
    using engine::ui::Layout;
    // At the foot of the screen, clear of the header and of the story.
    auto& body = Layout::Rect(parent, "ProgressBar", 540, 110, 900, 80).GetNode();
    auto& group = body.AddComponent<engine::ui::UIGroup>();
    group.SetBlocksTouches(false);
    auto& outline = Layout::Picture(body, "Outline", 450, 40, 900, 80, {0, 0, 0, 0.3f});
    outline.SetRaycastTarget(false);
    // The icons' rectangle takes the room of the level's icons only, around the bar's
    // centre; the frame and the numbers follow it.
    auto& content = Layout::Rect(body, "Content", 450, 40, 740, 60).GetNode();
    constexpr float ICON_SPACING = 8;
    auto& fit = content.AddComponent<screens::FitWidthToChildren>();
    fit.m_spacing = ICON_SPACING;
    fit.m_padding = 4;
    auto& row = content.AddComponent<engine::ui::HorizontalLayoutGroup>();
    row.SetSpacing(ICON_SPACING);
    row.SetPadding({4, 4, 0, 0});
    row.SetChildAlignment(engine::ui::HorizontalLayoutGroup::Alignment::MiddleCenter);
    auto& bar = body.AddComponent<screens::ProgressBarUI>();
    bar.m_body = engine::Ref<engine::ui::UIGroup>(&group);
    bar.m_content = engine::Ref<engine::ui::RectTransform>(content.GetComponent<engine::ui::RectTransform>());
    bar.m_outline = engine::Ref<engine::ui::RectTransform>(&outline.GetRectTransform());
    // The bar places its numbers at the icons' lower-left and upper-right corners: the
    // first hangs right and up from its point, the second right and down, so both are
    // as tall as the icons' rectangle and stand level with the icons.
    auto& levelNumber = Layout::Text(body, "LevelNumber", 40, 40, 60, 60, "");
    levelNumber.SetCaption("Level");
    levelNumber.GetRectTransform().SetPivot({1, 0});
    auto& nextLevelNumber = Layout::Text(body, "NextLevelNumber", 860, 40, 60, 60, "");
    nextLevelNumber.SetCaption("Next level");
    nextLevelNumber.GetRectTransform().SetPivot({0, 1});
    bar.m_levelNumber = engine::Ref<engine::ui::Label>(&levelNumber);
    bar.m_nextLevelNumber = engine::Ref<engine::ui::Label>(&nextLevelNumber);
    constexpr int ICONS = 12;
    for (int i = 0; i < ICONS; ++i) {
        auto& icon = Layout::Picture(content, "Page" + std::to_string(i), 0, 30, 40, 40);
        icon.SetSprite(engine::ui::MakeSprite("progress_dot"));
        icon.SetRaycastTarget(false);
        bar.m_pageIcons.push_back(engine::Ref<engine::ui::Image>(&icon));
        if (i + 1 < ICONS) {
            auto& separator = Layout::Picture(content, "Separator" + std::to_string(i), 0, 30, 4, 10);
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

// A pop-up takes every touch while it shows, so nothing of the screen under it can be pressed.
void PopupBackdrop(engine::Node& root) { engine::ui::Layout::Picture(root, "Backdrop", 540, 960, 1080, 1920, {0, 0, 0, 0.5f}); }

// The pop-up shown when no rewarded video came.
void BuildAdErrorScreen(engine::Node& parent) {
    using engine::ui::Layout;
    auto& root = Layout::Stretch(parent, AD_ERROR_SCREEN).GetNode();
    root.AddComponent<engine::ui::UIGroup>();
    auto& screen = root.AddComponent<screens::UIScreenBehaviour>(AD_ERROR_SCREEN, screens::TransitionType::OnlyShow,
                                                                 screens::TransitionType::OnlyHide);
    auto& popup = root.AddComponent<screens::PopupUIController>();
    PopupBackdrop(root);
    Layout::Picture(root, "Window", 540, 960, 800, 400, {0.15f, 0.15f, 0.2f});
    Layout::Text(root, "Message", 540, 1040, 720, 160, "No video is available right now. Please try again later.");
    auto& ok = Layout::LabeledButton(root, "OkButton", 540, 860, 300, 120, "OK");
    engine::Ref<screens::PopupUIController> popupRef(&popup);
    ok.Clicked.Subscribe(engine::BindTo(popupRef, [](screens::PopupUIController& p) { p.OnBackClicked(); })).Release();
    screen.Requested()
        .Subscribe(
            engine::BindTo(popupRef, [](screens::PopupUIController& p, screens::RequestPtr request) { p.OnRequest(std::move(request)); }))
        .Release();
    screen.PostHide().Subscribe(engine::BindTo(popupRef, [](screens::PopupUIController& p) { p.AfterHide(); })).Release();
}

constexpr const char* SETTINGS_SCREEN = "SettingsScreen";
// Between the coloring canvas (7) and the shadow (10).
constexpr int GUIDE_SORT_ORDER = 9;
// The start screen's Zub hops when it first shows (the "Show1" of his state machine).
constexpr int WARDROBE_SHOW = 4;

engine::Node& MakeCanvas(engine::Scene& scene, const std::string& name, int sortOrder, std::shared_ptr<const engine::ui::TextTable> texts) {
    auto& node = scene.CreateNode(name);
    node.AddComponent<engine::ui::RectTransform>();
    auto& canvas = node.AddComponent<engine::ui::Canvas>();
    canvas.SetSortOrder(sortOrder);
    canvas.SetTexts(std::move(texts));
    return node;
}

engine::ui::Image& FullScreenImage(engine::Node& parent, const std::string& name, engine::Color color) {
    auto& image = engine::ui::Layout::Stretch(parent, name).GetNode().AddComponent<engine::ui::Image>();
    image.SetColor(color);
    return image;
}

std::shared_ptr<screens::ScreenReference> Resident(const std::string& id) {
    return std::make_shared<screens::ScreenReferenceNotLoadable>(id, false);
}

// Each language by its own name, as a player looks for it whatever the game speaks.
std::string LanguageName(const std::string& language) { return language == "zh" ? "中文" : language == "en" ? "English" : language; }

// The settings pop-up: the music and vibration switches, the language and the publisher's links.
void BuildSettingsScreen(engine::Node& parent, Game& game) {
    using engine::ui::Layout;
    auto& root = Layout::Stretch(parent, SETTINGS_SCREEN).GetNode();
    root.AddComponent<engine::ui::UIGroup>();
    auto& screen = root.AddComponent<screens::UIScreenBehaviour>(SETTINGS_SCREEN, screens::TransitionType::OnlyShow,
                                                                 screens::TransitionType::OnlyHide);
    auto& settings = root.AddComponent<screens::SettingsUIController>();
    auto& popup = root.AddComponent<screens::PopupUIController>();
    PopupBackdrop(root);
    Layout::Picture(root, "Window", 540, 910, 800, 1100, {0.15f, 0.15f, 0.2f});
    Layout::Text(root, "Title", 540, 1380, 700, 100, "Settings");
    // A switch shows its state: the row turns green and the knob slides to
    // "On", or stays grey with the knob at "Off".
    auto toggle = [&root](const std::string& name, const std::string& caption, float y) -> engine::ui::Toggle& {
        const engine::Color offColor{0.25f, 0.25f, 0.3f}, onColor{0.2f, 0.5f, 0.3f};
        auto& image = Layout::Picture(root, name, 540, y + 55, 700, 110, offColor);
        auto& t = image.GetNode().AddComponent<engine::ui::Toggle>();
        auto& label = Layout::Text(image.GetNode(), "Caption", 230, 55, 420, 110, caption);
        label.SetRaycastTarget(false);
        auto& track = Layout::Picture(image.GetNode(), "Track", 590, 55, 170, 70, {0.1f, 0.1f, 0.12f});
        track.SetCornerRadius(35);
        track.SetRaycastTarget(false);
        // The word sits in the part of the track the knob leaves free.
        auto& state = Layout::Text(track.GetNode(), "State", 117, 35, 106, 70, "Off", 34);
        // The knob's centre travels between the two ends of the track.
        auto& travel = Layout::Rect(track.GetNode(), "Travel", 85, 35, 170 - 64, 64);
        auto& knob = Layout::Picture(travel.GetNode(), "Knob", 0, 0, 56, 56);
        auto* knobRect = knob.GetNode().GetComponent<engine::ui::RectTransform>();
        knobRect->SetAnchors({0, 0.5f}, {0, 0.5f});
        knobRect->SetAnchoredPosition({0, 0});
        knob.SetCornerRadius(28);
        knob.SetRaycastTarget(false);
        auto& animator = image.GetNode().AddComponent<screens::ToggleAnimator>();
        animator.m_head = engine::Ref<engine::ui::RectTransform>(knobRect);
        animator.m_background = engine::Ref<engine::ui::Image>(&image);
        animator.m_offColor = offColor;
        animator.m_onColor = onColor;
        engine::Ref<screens::ToggleAnimator> animatorRef(&animator);
        engine::Ref<engine::ui::Label> stateRef(&state);
        t.ValueChanged.Subscribe([animatorRef, stateRef](bool on) {
            if (auto* a = animatorRef.Get()) a->SetState(on);
            if (auto* l = stateRef.Get()) {
                l->SetText(on ? "On" : "Off");
                l->GetRectTransform().SetAnchoredPosition({on ? 53.0f : 117.0f, 35});
            }
        }).Release();
        return t;
    };
    auto& music = toggle("MusicToggle", "Music", 1190);
    auto& vibro = toggle("VibroToggle", "Vibration", 1060);
    // The language row: its button names the language spoken and passes to the next.
    auto& languageRow = Layout::Picture(root, "LanguageRow", 540, 985, 700, 110, {0.25f, 0.25f, 0.3f});
    languageRow.SetRaycastTarget(false);
    Layout::Text(languageRow.GetNode(), "Caption", 230, 55, 420, 110, "Language");
    auto& language = Layout::LabeledButton(languageRow.GetNode(), "LanguageButton", 560, 55, 240, 84, LanguageName(game.Texts()->Language()));
    // The handler uses the game only while the game lives, and the button only while it does.
    engine::Ref<engine::ui::Button> languageRef(&language);
    language.Clicked.Subscribe(engine::BindTo(game.GetLifetime(), [&game, languageRef] {
        const auto languages = GameTexts::Languages();
        auto at = std::find(languages.begin(), languages.end(), game.Texts()->Language());
        const std::string next = at == languages.end() || at + 1 == languages.end() ? languages.front() : *(at + 1);
        game.SetLanguage(next);
        if (auto* b = languageRef.Get()) {
            if (auto* caption = Layout::Caption(*b)) caption->SetText(LanguageName(game.Texts()->Language()));
        }
    })).Release();
    settings.m_musicToggle = engine::Ref<engine::ui::Toggle>(&music);
    settings.m_vibroToggle = engine::Ref<engine::ui::Toggle>(&vibro);
    engine::Ref<screens::SettingsUIController> ref(&settings);
    music.ValueChanged.Subscribe([ref](bool on) {
        if (auto* s = ref.Get()) s->SetMusic(on);
    }).Release();
    vibro.ValueChanged.Subscribe(engine::BindTo(ref, [](screens::SettingsUIController& s, bool on) { s.SetVibro(on); })).Release();
    auto button = [&root, ref](const std::string& name, const std::string& caption, float x, float y, void (screens::SettingsUIController::*action)()) {
        auto& b = Layout::LabeledButton(root, name, x + 165, y + 50, 330, 100, caption);
        b.Clicked.Subscribe([ref, action] {
            if (auto* s = ref.Get()) (s->*action)();
        }).Release();
        return &b.GetNode();
    };
    // The links every channel has come first, in reading order, so that none
    // stands alone beside a gap where a channel's own link is hidden.
    button("Privacy", "Privacy policy", 190, 810, &screens::SettingsUIController::Yinsi);
    button("Agreement", "User agreement", 560, 810, &screens::SettingsUIController::UserXy);
    button("Consent", "Revoke consent", 190, 695, &screens::SettingsUIController::RevokeGDPR);
    button("About", "About", 560, 695, &screens::SettingsUIController::OpenAbout);
    settings.GMAds = engine::Ref<engine::Node>(button("GMAds", "Remove ads", 190, 580, &screens::SettingsUIController::RemoveAds));
    settings.moreGame = engine::Ref<engine::Node>(button("MoreGames", "More games", 560, 580, &screens::SettingsUIController::OpenMoreGame));
    // The chat group and the feedback address belong to different channels, so they share a line.
    settings.QQ = engine::Ref<engine::Node>(&Layout::Text(root, "QQ", 540, 530, 700, 90, "QQ group").GetNode());
    auto& mail = Layout::Rect(root, "Mail", 540, 530, 700, 90).GetNode();
    settings.Mail = engine::Ref<engine::Node>(&mail);
    settings.txt_Mail = engine::Ref<engine::ui::Label>(&Layout::Text(mail, "Address", 350, 45, 700, 90, ""));
    engine::Ref<screens::PopupUIController> popupRef(&popup);
    Layout::LabeledButton(root, "Close", 540, 420, 330, 100, "Close")
        .Clicked.Subscribe(engine::BindTo(popupRef, [](screens::PopupUIController& p) { p.OnBackClicked(); }))
        .Release();
    screen.PreShow().Subscribe(engine::BindTo(ref, [](screens::SettingsUIController& s) { s.BeforeShow(); })).Release();
    screen.PostHide().Subscribe([ref, popupRef] {
        if (auto* s = ref.Get()) s->AfterHide();
        if (auto* p = popupRef.Get()) p->AfterHide();
    }).Release();
    screen.Requested()
        .Subscribe(
            engine::BindTo(popupRef, [](screens::PopupUIController& p, screens::RequestPtr request) { p.OnRequest(std::move(request)); }))
        .Release();
}

// Zub on the start screen, in the hat and scarf the player chose: the two
// buttons step through the choices of their slot, which every level remembers.
// When the start screen first shows, he shows himself off with a hop.
void BuildWardrobe(engine::Node& startScreen, Game& game) {
    using engine::ui::Layout;
    const auto root = game.Content().root;
    std::shared_ptr<const meta::SkinStorage> storage = meta::SkinStorageFile::Load(root / "skins/zub.json");
    const std::string skeletonFile = "skeletons/zub.json";
    auto data = engine::skeleton::SkeletonJson::Load(root / skeletonFile);
    // His feet on the line of the skin buttons' lower edges, at two and a half times his drawn size.
    auto& stage = Layout::Rect(startScreen, "Wardrobe", 540, 1280, 320, 320).GetNode();
    stage.transform.localScale = {2.5f, 2.5f, 1};
    auto& hero = stage.AddComponent<engine::skeleton::SkeletonGraphic>();
    hero.SetRaycastTarget(false);
    hero.SetSkeletonData(data);
    if (!hero.StartStateMachine()) throw engine::ContentError(skeletonFile, "", "the start screen's Zub needs a \"stateMachine\"");
    // The show-off waits for the start screen to have come in: it first runs
    // when the screen's show has ended (the loading screen covers the screen's own start).
    auto& showOff = startScreen.CreateChild("WardrobeShowOff");
    showOff.SetActive(false);
    auto& shop = showOff.AddComponent<meta::PlayerSkinShop>();
    shop.type = WARDROBE_SHOW;
    shop._animator = engine::Ref<engine::skeleton::AnimatedSkeleton>(&hero);
    if (auto* screen = startScreen.GetComponent<screens::ScreenBehaviour>()) {
        engine::Ref<engine::Node> showOffRef(&showOff);
        screen->PostShow().Subscribe([showOffRef] {
            if (auto* node = showOffRef.Get()) node->SetActive(true);
        }).Release();
    }
    if (const auto trigger = meta::PlayerSkinShop::TriggerFor(shop.type); trigger && !data->StateMachine()->HasTrigger(*trigger)) {
        throw engine::ContentError(skeletonFile, "/stateMachine/triggers",
                                   "no trigger \"" + std::string(*trigger) + "\", which the start screen's Zub is shown off by");
    }
    auto& apply = stage.AddComponent<meta::ApplySkin>();
    apply.m_skinStorage = storage;
    apply.m_skeleton = engine::Ref<engine::skeleton::AnimatedSkeleton>(&hero);
    const auto* combined = dynamic_cast<const meta::CombinedSkinStorage*>(storage.get());
    if (!combined) return;
    struct Slot {
        const char* button;
        const char* prefix;
        float x;
    };
    int index = 0;
    for (const Slot slot : {Slot{"Hat", "hat_", 200}, Slot{"Scarf", "scarf_", 880}}) {
        std::vector<std::string> choices;
        for (const auto& skin : data->Skins()) {
            if (skin->Name().rfind(slot.prefix, 0) == 0) choices.push_back(skin->Name());
        }
        auto& button = Layout::LabeledButton(startScreen, std::string(slot.button) + "Button", slot.x, 1330, 220, 100, slot.button);
        auto& selector = button.GetNode().AddComponent<meta::SkinSelector>();
        selector.m_applySkin = engine::Ref<meta::ApplySkin>(&apply);
        selector.m_slotIndex = index++;
        engine::Ref<meta::SkinSelector> ref(&selector);
        engine::Ref<meta::ApplySkin> applyRef(&apply);
        button.Clicked.Subscribe([ref, applyRef, storage, choices] {
            auto* s = ref.Get();
            auto* a = applyRef.Get();
            const auto* c = dynamic_cast<const meta::CombinedSkinStorage*>(storage.get());
            if (!s || !a || !c || choices.empty()) return;
            // The next choice of this slot, round and round.
            const std::string current = c->ChosenSkin(a->Store(), s->m_slotIndex);
            auto it = std::find(choices.begin(), choices.end(), current);
            const std::size_t next = it == choices.end() ? 0 : (static_cast<std::size_t>(it - choices.begin()) + 1) % choices.size();
            s->SelectSkin(choices[next]);
        }).Release();
    }
}

// The guide of a first visit: a hole over the start button, with a finger and a hint.
void BuildStartGuide(engine::Node& startScreen) {
    using engine::ui::Layout;
    auto& step = Layout::Rect(startScreen, "GuideStep", 540, 960, 640, 280);
    auto& finger = Layout::Picture(step.GetNode(), "Finger", 560, 40, 120, 120);
    finger.SetSprite(engine::ui::MakeSprite("guide_finger"));
    finger.SetRaycastTarget(false);
    auto& hint = Layout::Text(step.GetNode(), "Hint", 320, -60, 640, 80, "Tap Start to begin the story");
    hint.SetRaycastTarget(false);
    step.GetNode().SetActive(false);
    auto& manager = startScreen.AddComponent<regional::GuidManager>();
    manager.guid = {engine::Ref<engine::ui::RectTransform>(&step)};
    manager.Finger = engine::Ref<engine::Node>(&finger.GetNode());
    auto& guide = startScreen.AddComponent<regional::StartScreenGuide>();
    guide.m_guide = engine::Ref<regional::GuidManager>(&manager);
    engine::Ref<regional::StartScreenGuide> ref(&guide);
    if (auto* screen = startScreen.GetComponent<screens::UIScreenBehaviour>()) {
        screen->PostShow().Subscribe([ref] {
            if (auto* g = ref.Get()) g->OnScreenShown();
        }).Release();
        screen->PreHide().Subscribe([ref] {
            if (auto* g = ref.Get()) g->OnScreenHidden();
        }).Release();
    }
    if (auto* start = startScreen.Find("StartButton")) {
        if (auto* button = start->GetComponent<engine::ui::Button>()) {
            button->Clicked.Subscribe([ref] {
                if (auto* g = ref.Get()) g->OnStartPressed();
            }).Release();
        }
    }
}

} // namespace

void BuildMainScene(engine::Scene& scene, Game& game) {
    engine::Node& root = scene.CreateNode("Main");
    auto& context = root.AddComponent<engine::SceneContext>();
    auto& installer = root.AddComponent<LevelManagerInstaller>();
    installer.m_levelSequences = game.Content().sequences;
    installer.m_coloringBook = game.ColoringBook();
    installer.m_dailyGifts = std::make_shared<rewards::DailyGiftsConfig>(rewards::DailyGiftsConfig::Load(game.Content().root / "config" / "gifts.json"));
    context.AddInstaller(installer);
    root.AddComponent<LoadMainScene>();

    // The story is seen through one camera: 19.2 units from the bottom of the screen to its top.
    // A level that brings its own camera is seen through that one instead.
    auto& menuCamera = scene.CreateNode("MainCamera").AddComponent<engine::render::Camera2D>();
    menuCamera.SetOrthographicSize(9.6f);
    menuCamera.SetMain(false);

    auto& tracker = scene.CreateNode("UserProgress").AddComponent<UserProgressTracker>();
    scene.CreateNode("Upgrade").AddComponent<UpgradeBehaviour>();
    scene.CreateNode("TjDataManager").AddComponent<monetisation::TjDataManager>();

    auto& musicNode = scene.CreateNode("Music");
    musicNode.AddComponent<engine::AudioSource>();
    auto& music = musicNode.AddComponent<meta::MusicPlayer>();
    music.m_library->m_defaultClip = std::make_shared<engine::AudioClip>("menu theme", 90.0f);
    // The sounds beside the music; the game ships no clips for them yet.
    auto& soundsNode = scene.CreateNode("Sounds");
    auto& sounds = soundsNode.AddComponent<meta::SoundsManager>();
    const std::pair<engine::Ref<engine::AudioSource>*, const char*> sources[] = {
        {&sounds.bgm, "Bgm"}, {&sounds.steps, "Steps"}, {&sounds.car, "Car"}, {&sounds.package, "Package"}, {&sounds.resource, "Resource"}};
    for (const auto& [source, name] : sources) *source = &soundsNode.CreateChild(name).AddComponent<engine::AudioSource>();
    sounds.bgm.Get()->SetLoop(true);

    // Screens, then the shadow, the pop-ups over it, toasts, the regional panels,
    // the loading cover, and the curtain over everything.
    auto& screensCanvas = MakeCanvas(scene, "ScreensCanvas", 0, game.Texts());
    auto& overlayCanvas = MakeCanvas(scene, "OverlayCanvas", 5, game.Texts());
    // The coloring book covers the level and what shows over it.
    auto& coloringCanvas = MakeCanvas(scene, "ColoringCanvas", 7, game.Texts());
    // A guide's dark layer (its own canvas, at GUIDE_SORT_ORDER) lies here: over the
    // screens and the coin header, under the pop-ups, the quit question and the adverts
    // that can come up while it shows and must be answered.
    auto& shadowCanvas = MakeCanvas(scene, "ShadowCanvas", 10, game.Texts());
    auto& popupCanvas = MakeCanvas(scene, "PopupCanvas", 20, game.Texts());
    auto& toastCanvas = MakeCanvas(scene, "ToastCanvas", 30, game.Texts());
    auto& panelCanvas = MakeCanvas(scene, "PanelCanvas", 40, game.Texts());
    auto& loadingCanvas = MakeCanvas(scene, "LoadingCanvas", 50, game.Texts());
    auto& curtainCanvas = MakeCanvas(scene, "CurtainCanvas", 100, game.Texts());
    // An advert lies over the whole game, curtain included, as the publisher's own screen would.
    auto& advertCanvas = MakeCanvas(scene, "AdvertCanvas", 110, game.Texts());

    // Full screens.
    menus::StartScreenLinks links;
    links.level = Resident(story::LevelScreen::ID);
    links.levelSelect = Resident(menus::LEVEL_SELECT_SCREEN_ID);
    links.settings = Resident(SETTINGS_SCREEN);
    links.album = Resident(album::ALBUM_SCREEN_ID);
    auto& startController = menus::BuildStartScreen(screensCanvas, links);
    auto& startScreen = startController.GetNode();
    BuildWardrobe(startScreen, game);
    BuildStartGuide(startScreen);
    auto& levelScreenNode = engine::ui::Layout::Stretch(screensCanvas, story::LevelScreen::ID).GetNode();
    levelScreenNode.AddComponent<story::LevelScreen>();
    menus::BuildLevelSelectScreen(screensCanvas, Resident(menus::COMING_SOON_SCREEN_ID));
    story_ui::BuildWinScreen(screensCanvas, Resident(album::ALBUM_SCREEN_ID), story_ui::DefaultWinDance());
    story_ui::BuildAdScreen(screensCanvas);
    // The album lies under the pages it opens.
    album::BuildAlbumScreen(screensCanvas, {Resident(coloring::ColoringScreenController::SCREEN_ID), Resident(coloring::CompletedScreen::SCREEN_ID),
                                            std::make_shared<engine::AudioClip>("album theme", 80.0f)});
    coloring::ColoringScreenBuilder::BuildColoringScreen(coloringCanvas);
    coloring::ColoringScreenBuilder::BuildCompletedScreen(coloringCanvas);

    // What shows over a level: its progress, the choices, stars, coins and tips.
    BuildProgressBar(overlayCanvas);
    auto& choices = story_ui::BuildChoiceUI(overlayCanvas, story_ui::DefaultOutcomeConfig());
    auto stars = meta::BuildStarServices(scene.CreateNode("StarServices"));
    meta::BuildStarCounter(overlayCanvas, *stars.animator);
    monetisation::BuildCoinsHeader(overlayCanvas);
    auto& winCaller = story_ui::BuildWinCaller(overlayCanvas, Resident(story_ui::WIN_SCREEN_ID));

    // Pop-ups.
    story_ui::BuildReviveScreen(popupCanvas, story_ui::DefaultReviveConfig());
    story_ui::BuildGameOverScreen(popupCanvas);
    menus::BuildComingSoonScreen(popupCanvas);
    auto& rating = menus::BuildRateUsScreen(popupCanvas);
    // The rating link is configuration: the publisher gives the real address.
    const auto linkFile = engine::JsonDocument::Load(game.Content().root / "config/links.json")->Root();
    linkFile.AllowOnly({"comment", "ratingStorePage", "ratingApplicationId"});
    rating.m_storeDetailsAddress = linkFile.String("ratingStorePage");
    rating.m_applicationId = linkFile.String("ratingApplicationId");
    auto& rateUsStarter = menus::BuildRateUsStarter(popupCanvas, Resident(menus::RATE_US_SCREEN_ID));
    // A player back on the start screen from a won level may be asked for a rating.
    if (auto* screen = startScreen.GetComponent<screens::UIScreenBehaviour>()) {
        engine::Ref<menus::RateUsStarter> starterRef(&rateUsStarter);
        screen->PostShow().Subscribe(engine::BindTo(starterRef, [](menus::RateUsStarter& s) { s.OnStartScreenShown(); })).Release();
    }
    BuildSettingsScreen(popupCanvas, game);
    // Daily gifts: the box on the start screen and its unboxing over the screens.
    auto& unboxing = rewards::BuildUnboxing(popupCanvas, Resident(album::ALBUM_SCREEN_ID));
    auto& gift = rewards::BuildGiftButton(startScreen, unboxing);
    if (auto* screen = startScreen.GetComponent<screens::UIScreenBehaviour>()) {
        engine::Ref<rewards::GiftButtonController> giftRef(&gift);
        screen->PreShow().Subscribe([giftRef] {
            if (auto* g = giftRef.Get()) g->OnBeforeShow();
        }).Release();
    }
    BuildAdErrorScreen(popupCanvas);

    auto& tips = monetisation::BuildTipsPanel(toastCanvas);
    monetisation::BuildDiaPanel(toastCanvas);

    auto& coordinator = monetisation::BuildAdCoordinator(panelCanvas);
    auto& quit = regional::BuildQuitPanel(panelCanvas);
    coordinator.quitScreen = engine::Ref<monetisation::IQuitPanel>(&quit);
    regional::BuildSettingsPanel(panelCanvas);

    auto& loading = menus::BuildLoadingScreen(loadingCanvas, Resident(menus::START_SCREEN_ID));
    auto& storeNotice = scene.CreateNode("StoreNotice").AddComponent<StoreNotice>();
    storeNotice.m_cover = engine::Ref<engine::Node>(&loading.GetNode());
    storeNotice.m_toast = engine::Ref<monetisation::TipsPanel>(&tips);

    auto& dimmerNode = scene.CreateNode("Dimmer");
    auto& dimmer = dimmerNode.AddComponent<screens::DimController>();
    auto& shadow = FullScreenImage(shadowCanvas, "Shadow", {0, 0, 0, 0});
    auto& curtain = FullScreenImage(curtainCanvas, "Curtain", {0, 0, 0, 0});
    // Neither stops a touch until something raises it.
    shadow.SetRaycastTarget(false);
    curtain.SetRaycastTarget(false);
    dimmer.m_shadow = engine::Ref<engine::ui::Image>(&shadow);
    dimmer.m_curtain = engine::Ref<engine::ui::Image>(&curtain);

    auto& blocker = FullScreenImage(curtainCanvas, "InputBlocker", {0, 0, 0, 0});
    blocker.GetNode().SetActive(false);
    auto& ads = scene.CreateNode("Ads").AddComponent<monetisation::TorvaneAds>();
    ads.m_errorScreen = std::make_shared<screens::ScreenReferenceNotLoadable>(AD_ERROR_SCREEN, false);
    ads.m_inputBlocker = engine::Ref<engine::Node>(&blocker.GetNode());
    installer.m_adsSupplier = engine::Ref<monetisation::TorvaneAds>(&ads);
    monetisation::BuildAdvertScreen(advertCanvas);

    context.AddSceneBinding([&game, &tracker, &dimmer, &music, &choices, &winCaller, stars](engine::Container& c) {
        c.Bind<engine::ISettingsStore>().FromInstance(game.Settings());
        c.Bind<screens::ScreenManager>().FromInstance(game.Screens());
        c.Bind<ApplicationManager>().FromInstance(game.Application());
        c.Bind<story::SpeechBubbles>().FromInstance(std::make_shared<story::SpeechBubbles>());
        c.Bind<regional::TextResources>().FromInstance(game.TextResources());
        c.Bind<regional::ForbiddenWords>().FromInstance(std::make_shared<regional::ForbiddenWords>(game.TextResources()));
        c.Bind<engine::DataDirectory>().FromInstance(game.Data());
        c.Bind<monetisation::RegionalEdition>().FromInstance(std::make_shared<monetisation::RegionalEdition>());
        auto guides = std::make_shared<regional::GuideManager>();
        guides->sortOrder = GUIDE_SORT_ORDER;
        c.Bind<regional::GuideManager>().FromInstance(guides);
        c.Bind<meta::SoundsManagerSlot>().FromInstance(std::make_shared<meta::SoundsManagerSlot>());
        c.Bind<engine::StoreHealth>().FromInstance(game.StoreHealth());
        c.Bind<platform::IAdvertisingPackage>().FromInstance(game.Advertising());
        c.Bind<platform::IRegionalSdk>().FromInstance(game.Regional());
        c.Bind<platform::IHaptics>().FromInstance(game.Haptics());
        c.Bind<platform::ILinkOpener>().FromInstance(game.Links());
        c.Bind<platform::PlaceholderAdverts>().FromInstance(game.Placeholders());
        c.Bind<menus::IPageBook>().FromInstance(std::make_shared<BookPageCount>(game.ColoringBook()));
        c.BindInterfacesAndSelfTo<UserProgressTracker, IStoreUserProgress>().FromExisting(tracker);
        c.BindInterfacesAndSelfTo<screens::DimController, screens::IDimScreen>().FromExisting(dimmer);
        c.BindInterfacesAndSelfTo<meta::MusicPlayer, meta::IMusicPlayer>().FromExisting(music);
        c.BindInterfacesAndSelfTo<story_ui::ChoiceUI, story::IChoiceMaker, story::IMakeChoices>().FromExisting(choices);
        c.BindInterfacesAndSelfTo<story_ui::WinCaller, story::IWinCaller>().FromExisting(winCaller);
        meta::BindStarServices(c, stars);
    });
}

} // namespace app
