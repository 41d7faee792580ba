/*
 * Builds a small working game around the story screens and lets tests play it. The constructor
 * binds the services, registers builders for the Main and Level scenes, loads Main, lets start-up
 * pass and only then begins to write the journal. After that a test loads a level, pushes the
 * level screen and moves game time in frames of 1/64 s by default. Clicks and keys go in through
 * engine::Input and are followed by a frame of zero seconds, so acting costs no game time. The raw
 * pointers to screens and buttons point into the Main scene and are good only while it exists.
 */
#include "StoryScreensFixture.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Node.h"
#include "engine/input/Input.h"
#include "engine/timeline/MarkerTrack.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIGroup.h"
#include "meta/Vibrator.h"
#include "screens/ScreenManager.h"
#include "screens/ScreenReferenceNotLoadable.h"
#include "playback/LevelScreen.h"
#include "story_ui/StoryUiBuilders.h"
#include "story_ui/UiBuilder.h"
#include "tests/support/TestStory.h"

#include <algorithm>
#include <cmath>

namespace story_ui_test {

using engine::ui::Button;
using story_ui::UiBuilder;

// Compares whole lines, so "LevelEnded" alone does not find "LevelEnded won".
bool Journal::Has(const std::string& line) const { return std::find(lines.begin(), lines.end(), line) != lines.end(); }

engine::Routine InstantAds::PlayReward(std::string) { co_await engine::NextFrame(); }

// Runs the callback before returning, so the caller must be ready for it inside the call; the
// overload that returns a Routine takes a frame instead. An empty callback is skipped, since
// calling one would throw.
void InstantAds::PlayInterstitial(const std::string&, std::function<void()> callback) {
    if (callback) callback();
}

engine::Routine InstantAds::PlayInterstitial(std::string) { co_await engine::NextFrame(); }

namespace {

// The marker track is added here because the Level scene dereferences GetMarkerTrack() without a
// check when it places its markers.
std::shared_ptr<engine::timeline::TimelineAsset> MakeTimeline(const std::string& name, double duration) {
    auto timeline = engine::timeline::TimelineAsset::Create(name, duration);
    timeline->AddTrack<engine::timeline::MarkerTrack>("Markers");
    return timeline;
}

} // namespace

StoryScreensFixture::StoryScreensFixture(LevelShape levelShape, std::shared_ptr<engine::MemorySettingsStore> sharedStore)
    : shape(std::move(levelShape)) {
    // A shared store has to replace the default one before TestStory::Bind receives it below;
    // otherwise the story would work on the empty store and the data of the earlier run would not
    // be seen.
    if (sharedStore) store = std::move(sharedStore);
    auto& c = *container;
    const auto testStory = TestStory::Bind(c, engine.Scenes(), 3, store, package);
    loader = testStory.loader;
    state = testStory.state;
    c.Bind<platform::IRegionalSdk>().FromInstance(sdk);
    c.Bind<monetisation::RegionalEdition>().FromInstance(regional);
    c.Bind<monetisation::IAdsSupplier>().FromInstance(std::make_shared<InstantAds>());
    c.Bind<meta::IMusicPlayer>().FromInstance(std::make_shared<SilentMusic>());
    container->Bind<screens::ScreenManager>().FromInstance(screens);
    // Handed over before a scene is loaded, so the components made by the builders below meet a
    // container that already holds these services.
    engine.SetInjector(container);

    // Only registered here; the function runs when the scene is loaded, and fills the fixture's
    // raw pointers then. It captures `this`, so the fixture must stay at its address.
    engine.Scenes().AddToBuild("Main", [this](engine::Scene& scene) {
        auto& root = scene.CreateNode("Canvas");
        root.AddComponent<engine::ui::Canvas>();
        root.AddComponent<engine::ui::RectTransform>();
        canvas = &root;
        auto& services = scene.CreateNode("Services");
        services.AddComponent<monetisation::GameController>();
        auto& tracker = services.AddComponent<app::UserProgressTracker>();
        // Components bound with FromExisting can be bound only here, once the scene has created
        // them. The container refers to objects of the scene, so they must not be resolved after
        // the scene is gone.
        container->BindInterfacesAndSelfTo<app::UserProgressTracker, app::IStoreUserProgress>().FromExisting(tracker);
        auto& memory = services.AddComponent<meta::CollectionMemory>();
        collection = &memory;
        container->BindInterfacesAndSelfTo<meta::CollectionMemory, meta::ICollection>().FromExisting(memory);
        scene.CreateNode("Ads").AddComponent<monetisation::OriginAdsRect>();

        auto& start = UiBuilder::Stretch(root, "StartScreen").GetNode();
        start.AddComponent<screens::ScreenBehaviour>("StartScreen");
        UiBuilder::Text(start, "Title", 540, 1500, 800, 200, "Start");
        UiBuilder::Stretch(root, "LevelScreen").GetNode().AddComponent<story::LevelScreen>();

        choices = &story_ui::BuildChoiceUI(root, story_ui::DefaultOutcomeConfig());
        container->Bind<story::IChoiceMaker>().FromExisting(*choices);

        // The header: coin and tip counts and the two tabs.
        auto& bar = UiBuilder::Rect(root, "Header", 540, 1840, 1080, 160).GetNode();
        auto& headerComponent = bar.AddComponent<monetisation::RefreshNum>();
        header = &headerComponent;
        auto& content = UiBuilder::Stretch(bar, "Content").GetNode();
        headerComponent.goldNum = engine::Ref<engine::ui::Label>(&UiBuilder::Text(content, "Coins", 150, 80, 200, 100, ""));
        headerComponent.tipsNum = engine::Ref<engine::ui::Label>(&UiBuilder::Text(content, "Tips", 400, 80, 200, 100, ""));
        buyTipTab = &UiBuilder::LabeledButton(content, "BuyTip", 700, 80, 200, 120, "Buy tip");
        // FindButton goes by caption, so captions within the canvas should differ; of two visible
        // buttons with the same one it returns the first it meets.
        useTipTab = &UiBuilder::LabeledButton(content, "UseTip", 930, 80, 200, 120, "Use tip");
        headerComponent.m_leftTab = engine::Ref<Button>(buyTipTab);
        headerComponent.m_TipsTab = engine::Ref<Button>(useTipTab);
        headerComponent.adsObj = engine::Ref<engine::Node>(&buyTipTab->GetNode().CreateChild("Video"));
        headerComponent.goldObj = engine::Ref<engine::Node>(&buyTipTab->GetNode().CreateChild("Gold"));
        headerComponent.tipsCoin = engine::Ref<engine::ui::Label>(&UiBuilder::Text(buyTipTab->GetNode(), "Price", 100, -20, 200, 40, ""));
        headerComponent.tipsAdsIcon = engine::Ref<engine::Node>(&useTipTab->GetNode().CreateChild("VideoIcon"));

        auto& shadow = UiBuilder::Picture(root, "Shadow", 540, 960, 1080, 1920, {0, 0, 0, 0});
        // The shadow, like the curtain further down, covers the full 1080 x 1920 and starts
        // transparent. As a raycast target it could take the clicks meant for the buttons.
        shadow.SetRaycastTarget(false);
        revive = &story_ui::BuildReviveScreen(root, story_ui::DefaultReviveConfig());
        gameOver = &story_ui::BuildGameOverScreen(root);
        win = &story_ui::BuildWinScreen(root, nullptr, nullptr);
        auto& curtain = UiBuilder::Picture(root, "Curtain", 540, 960, 1080, 1920, {0, 0, 0, 0});
        curtain.SetRaycastTarget(false);
        auto& dim = services.AddComponent<screens::DimController>();
        dim.m_shadow = engine::Ref<engine::ui::Image>(&shadow);
        dim.m_curtain = engine::Ref<engine::ui::Image>(&curtain);
        dimmer = &dim;
        container->BindInterfacesAndSelfTo<screens::DimController, screens::IDimScreen>().FromExisting(dim);

        // The reference names the win screen by its id; the screen itself was built above in this
        // scene. The level player's game-over and revive references work the same way.
        winCaller = &story_ui::BuildWinCaller(root, std::make_shared<screens::ScreenReferenceNotLoadable>(story_ui::WIN_SCREEN_ID, false));
        container->Bind<story::IWinCaller>().FromExisting(*winCaller);
    });
    // Reads `shape` when the scene is built, not when it is registered, and makes fresh timelines
    // and markers on each run, so a reloaded level shares none with the one before.
    engine.Scenes().AddToBuild("Level", [this](engine::Scene& scene) {
        auto main = MakeTimeline("Main", 10);
        auto badEnd = MakeTimeline("BadEnd", 5);
        auto& markers = *main->GetMarkerTrack();
        if (shape.checkpoint) markers.AddMarker<story::Checkpoint>(0.5);
        auto choice = markers.AddMarker<story::ChoiceMarker>(1.0);
        // The order of the options is the order of the number keys: by default Digit1 picks "run"
        // and Digit2 "fight". A Good option gets no jump target, so Main plays on to the win
        // marker at 5 s.
        for (const auto& [icon, outcome] : shape.options) {
            story::Option option(engine::ui::MakeSprite(icon));
            option.m_outcome = outcome;
            option.m_revealDelay = 0.5f;
            if (outcome == story::OutcomeType::Bad) option.m_jump->m_timeline = badEnd;
            choice->m_options.push_back(option);
        }
        markers.AddMarker<story::WinMarker>(5.0);
        badEnd->GetMarkerTrack()->AddMarker<story::GameOverMarker>(0.5);

        auto& director = scene.CreateNode("Director").AddComponent<engine::timeline::TimelinePlayer>();
        director.SetAsset(main);
        auto& vibrator = scene.CreateNode("Vibrator").AddComponent<meta::Vibrator>();
        auto& player = scene.CreateNode("Level").AddComponent<story::LevelPlayer>();
        // The same two objects that the director plays and the Bad options jump to, not copies of
        // them.
        player.m_timelines = {main, badEnd};
        player.m_music = std::make_shared<engine::AudioClip>("level theme", 60.0f);
        player.m_director = engine::Ref<engine::timeline::TimelinePlayer>(&director);
        player.m_vibrator = engine::Ref<meta::Vibrator>(&vibrator);
        player.m_gameOverScreen = std::make_shared<screens::ScreenReferenceNotLoadable>(story_ui::GAME_OVER_SCREEN_ID, false);
        player.m_reviveScreen = std::make_shared<screens::ScreenReferenceNotLoadable>(story_ui::REVIVE_SCREEN_ID, false);
    });
    engine.Scenes().LoadSceneAsync("Main");
    // A frame of zero seconds lets the scene load finish without game time passing; the start
    // screen must exist before it is pushed.
    engine.Step(0);
    screens->Push("StartScreen");
    engine.Step(0);
    // The coordinator opens the banner two seconds after start-up; it stays up.
    Run(2.25);
    sdk->CompletePendingAds();
    // Cleared last, so that neither start-up nor the completed adverts leave calls behind for a
    // test to trip over.
    sdk->ClearCalls();

    // `text` is copied into the handler because the parameter is gone once watch returns. It runs
    // when the event fires, so the line shows the index and option of that moment. The
    // subscriptions sit in the last member of the class, which is destroyed first, while journal
    // and state still exist.
    auto watch = [this](engine::Event<>& event, std::function<std::string()> text) {
        watched.push_back(event.Subscribe([this, text] { journal.lines.push_back(text()); }));
    };
    watch(state->LevelLoaded(), [] { return std::string("LevelLoaded"); });
    watch(state->LevelStarted(), [this] { return "LevelStarted " + std::to_string(state->CurrentLevelIndex()); });
    watch(state->ChoiceStarted(), [this] { return "ChoiceStarted " + std::to_string(state->CurrentChoiceIndex()); });
    watch(state->ChoiceFinished(), [this] {
        return "ChoiceFinished " + std::to_string(state->CurrentChoiceIndex()) + " " + std::string(story::ToString(state->CurrentChoiceOption()));
    });
    watch(state->ReviveUsed(), [] { return std::string("ReviveUsed"); });
    // Dereferences the result without a check, so the state must have set it before it reports the
    // end.
    watch(state->LevelEnded(), [this] { return std::string("LevelEnded ") + (state->levelResult()->IsCompleted() ? "won" : "lost"); });
    watch(state->LevelUnloaded(), [] { return std::string("LevelUnloaded"); });
}

// Runs before the members are destroyed, so the scenes' components go while the container, the
// state and the screen manager are still there.
StoryScreensFixture::~StoryScreensFixture() {
    engine.Scenes().DestroyAllScenes();
}

// Steps until the loader calls back, with no time limit. The callback writes to a local variable,
// so this must not return before it has run. The default index 0 is the first level.
void StoryScreensFixture::StartLevel(int index) {
    bool loaded = false;
    loader->LoadLevel({story::Story::ZubStory, index}, [&loaded] { loaded = true; });
    while (!loaded) Step();
    PlayLevel();
}

// Needs a loaded level. After a reload or a win, tests call this alone, since the next level is
// loaded by then.
void StoryScreensFixture::PlayLevel() {
    screens->Push(story::LevelScreen::ID);
    Step();
}

// Looks only at lines written after the call, so call it before the choice opens. If the choice is
// open already, the full 30 s pass and no error is raised, because the result of RunUntil is
// dropped.
void StoryScreensFixture::WaitForChoice() {
    const auto opened = journal.lines.size();
    RunUntil([&] {
        for (auto i = opened; i < journal.lines.size(); ++i) {
            if (journal.lines[i].rfind("ChoiceStarted", 0) == 0) return true;
        }
        return false;
    });
    Run(0.25); // the buttons grow in 0.2 s
}

void StoryScreensFixture::Step(double seconds) { engine.Step(seconds); }

// Rounds to whole frames: 0.25 s is 16 and 2.75 s is 176. A frame of 1/64 s is exact in binary, so
// the steps add up without drift; less than half a frame gives none.
void StoryScreensFixture::Run(double seconds) {
    const int frames = static_cast<int>(std::lround(seconds * 64));
    for (int i = 0; i < frames; ++i) Step();
}

// Checks before it steps, so a condition that holds already costs no frame and the game stays in
// the very frame that met it. The limit is game time: 30 s is at most 1920 frames, followed by one
// last check.
bool StoryScreensFixture::RunUntil(const std::function<bool()>& condition, double limit) {
    const int frames = static_cast<int>(limit * 64);
    for (int i = 0; i < frames; ++i) {
        if (condition()) return true;
        Step();
    }
    return condition();
}

// Goes by exact caption and effective alpha, which counts the groups above the button. Whether the
// button reacts is not looked at, so a disabled button is found too, and tests use that to show
// that a press is ignored.
Button* StoryScreensFixture::FindButton(const std::string& caption) const {
    for (auto* button : canvas->GetComponentsInChildren<Button>()) {
        auto* label = UiBuilder::Caption(*button);
        if (!label || label->Text() != caption) continue;
        if (engine::ui::UIGroup::EffectiveAlpha(button->GetNode()) <= 0) continue;
        return button;
    }
    return nullptr;
}

bool StoryScreensFixture::Visible(const std::string& caption) const { return FindButton(caption) != nullptr; }

// Sends a click to the centre of the button instead of calling its handler, so whatever lies in
// front or blocks input takes part as in the game.
void StoryScreensFixture::Click(const Button& button) {
    auto* rect = button.GetNode().GetComponent<engine::ui::RectTransform>();
    engine::Input::Click(rect->LocalToWorld(rect->GetRect().Center()));
    Step(0);
}

// Throws instead of doing nothing when the button is hidden, which GoogleTest reports as a failure
// of the test.
void StoryScreensFixture::Click(const std::string& caption) {
    auto* button = FindButton(caption);
    if (!button) throw std::runtime_error("No visible button \"" + caption + "\"");
    Click(*button);
}

void StoryScreensFixture::PressKey(engine::Key key) {
    engine::Input::PressKey(key);
    Step(0);
}

std::string StoryScreensFixture::TopScreen() const { return screens->GetTopScreen(); }

// Keeps the order in which the calls were recorded, with their arguments in the text, as in
// "OpenAd(level_win)".
std::vector<std::string> StoryScreensFixture::SdkCalls(const std::string& name) const {
    std::vector<std::string> out;
    for (const auto& call : sdk->CallsNamed(name)) out.push_back(call.ToString());
    return out;
}

} // namespace story_ui_test
