/*
 * Assembles the game's coloring screen in an engine without a real device behind it, and drives it
 * by simulated clicks and fixed time steps. The constructor creates the pages, binds the services
 * and starts the engine; Build then creates the node tree and has to run before the other helpers,
 * which look up nodes or the controller in it. A tap goes from page coordinates through the
 * picture's rectangle to a screen point and is handled within the one frame that follows.
 * Callbacks and controller events all end up in the shared `events` list, in the order they
 * happen.
 */
#include "ColoringFixture.h"

#include "coloring/PaletteButton.h"
#include "coloring/PaletteUIController.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "screens/ScreenManager.h"

#include <cmath>

namespace coloring_test {

ColoringFixture::ColoringFixture() {
    engine::Input::SetScreenSize({1080, 1920});
    engine.Scenes().AddToBuild("Main", {});
    // The outer list holds the numbers, each with its regions, followed by columns and rows.
    // Region 5 of this 3 x 2 grid is left out, which makes its cell lie outside every number.
    pages["small"] = TestPage::Make({{0, 1, 2}, {3, 4}}, 3, 2);
    pages["three"] = TestPage::Make({{0, 1}, {2}, {3}}, 2, 2);
    pages["four"] = TestPage::Make({{0}, {1}, {2}, {3}}, 2, 2);
    pages["eight"] = TestPage::Make({{0}, {1}, {2}, {3}, {4}, {5}, {6}, {7}}, 4, 2);
    // Looks the key up when a page is loaded, not when the reader is added, so it sees the
    // contents of `pages` at that moment.
    loader->AddReader<painting::PageData>([this](const std::string& key) -> std::shared_ptr<painting::PageData> {
        auto it = pages.find(key);
        if (it == pages.end()) throw engine::ContentError("pages/" + key, "", "no such page");
        return it->second;
    });
    // The position in this list is the PageID the tests open. "broken" has metadata here but no
    // entry in `pages`, so loading it throws.
    book = std::make_shared<coloring::Book>(std::vector<coloring::PageMetadata>{coloring::PageMetadata("small", 5, 0, false),
                                                                                coloring::PageMetadata("three", 4, 0, false),
                                                                                coloring::PageMetadata("broken", 3, 0, false),
                                                                                coloring::PageMetadata("four", 4, 0, false),
                                                                                coloring::PageMetadata("eight", 8, 0, false)},
                                            loader);
    container->Bind<engine::ISettingsStore>().FromInstance(store);
    container->BindInterfacesAndSelfTo<painting::Painter, painting::IPainter>().FromInstance(painter);
    container->Bind<coloring::Book>().FromInstance(book);
    container->BindInstance<app::IStoreUserProgress>(userProgress);
    container->BindInstance<monetisation::IAdsSupplier>(ads);
    container->BindInstance<platform::IAdvertisingPackage>(package);
    container->BindInstance<platform::IRegionalSdk>(sdk);
    container->BindInstance<platform::IHaptics>(haptics);
    // Shares the one store with the page progress, so settings and progress written during a test
    // sit side by side in it.
    container->BindInterfacesAndSelfTo<app::UserSettings, app::IUserSettings>().FromInstance(std::make_shared<app::UserSettings>(store));
    container->Bind<screens::ScreenManager>().FromInstance(screens);
    // The bindings above are complete before the engine gets the container, and both come before
    // Build creates components that depend on them.
    engine.SetInjector(container);
    engine.Start();
}

ColoringFixture::~ColoringFixture() {
    // `engine` is declared first and so is destroyed last, after the services. Destroying the
    // scenes here lets the nodes go while the services they use still exist.
    engine.Scenes().DestroyAllScenes();
}

void ColoringFixture::Build() {
    auto& persistent = engine.Scenes().PersistentScene();
    canvas = &persistent.CreateNode("Canvas");
    canvas->AddComponent<engine::ui::Canvas>();
    canvas->AddComponent<engine::ui::RectTransform>();
    canvas->CreateChild("Album").AddComponent<screens::ScreenBehaviour>("Album");
    parts = coloring::ColoringScreenBuilder::BuildColoringScreen(*canvas, 8);
    Step();
    // The album goes underneath first, so that closing a coloring screen has a screen to return to
    // and TopScreen reads "Album" again.
    screens->Push("Album");
    Step();
}

std::shared_ptr<coloring::ColoringRequest> ColoringFixture::Open(int page, int frames) {
    // These callbacks write to `events` whether or not RecordEvents was called, and they capture
    // the fixture, so the request must not be used after it.
    auto request = std::make_shared<coloring::ColoringRequest>(
        app::PageID(page), engine::Vec2{100, 100}, [this](const std::shared_ptr<painting::PageData>&) { events.push_back("WinCallback"); },
        [this](const std::shared_ptr<painting::PageData>&) { events.push_back("WinBumpCallback"); },
        [this](const std::shared_ptr<painting::Canvas>&) { events.push_back("GiveUpCallback"); });
    screens->Push(coloring::ColoringScreenController::SCREEN_ID, request, {});
    Step(frames);
    return request;
}

void ColoringFixture::Step(int frames) {
    // 1/64 is exact in binary, so time adds up without rounding drift and a test sees the same
    // state on each run.
    for (int i = 0; i < frames; ++i) engine.Step(FRAME);
}

void ColoringFixture::Run(double seconds) {
    // Rounds to whole frames: 0.3 s is 19.2 frames and runs 19, or about 0.297 s. Less than half a
    // frame runs none.
    Step(static_cast<int>(std::lround(seconds / FRAME)));
}

// Shifts the page point by the pivot and scales it to the picture's size: with pivot 0.5 and width
// 600, x = 0.75 becomes 150. The current transform is applied last, so the point stays right when
// the picture is zoomed or moved.
engine::Vec2 ColoringFixture::ScreenPointOf(engine::Vec2 page) const {
    auto* picture = canvas->Find(std::string(coloring::ColoringScreenController::SCREEN_ID) + "/Viewport/Picture");
    auto* rect = picture->GetComponent<engine::ui::RectTransform>();
    const auto size = rect->Size();
    const auto pivot = rect->Pivot();
    return rect->LocalToScreen({(page.x - pivot.x) * size.x, (page.y - pivot.y) * size.y});
}

void ColoringFixture::Tap(engine::Vec2 page) {
    engine::Input::Click(ScreenPointOf(page));
    Step();
}

void ColoringFixture::PickNumber(int group) {
    auto* palette = canvas->Find(std::string(coloring::ColoringScreenController::SCREEN_ID) + "/Palette")->GetComponent<coloring::PaletteUIController>();
    auto* button = palette->Buttons()[static_cast<std::size_t>(group)].Get();
    // A failed assertion leaves just this helper; the calling test carries on without the click.
    ASSERT_TRUE(button);
    auto* rect = button->GetNode().GetComponent<engine::ui::RectTransform>();
    engine::Input::Click(rect->LocalToScreen(rect->GetRect().Center()));
    Step();
}

std::string ColoringFixture::TopScreen() const { return screens->GetTopScreen(); }

// Call once per test, after Build: a second call would record each event twice. Called after Open,
// it misses what opening the page raised.
void ColoringFixture::RecordEvents() {
    auto& c = Controller();
    // Reads the store at the moment of the event, which is how a list can show whether progress
    // was saved before or after the listeners were told.
    auto stored = [this] { return " stored " + store->GetString("PageProgress_" + Controller().PageID().ToString()); };
    recorded += c.LevelStarted.Subscribe([this] { events.push_back("LevelStarted"); });
    recorded += c.WinStarted.Subscribe([this] { events.push_back("WinStarted"); });
    recorded += c.WinEnded.Subscribe([this] { events.push_back("WinEnded"); });
    recorded += c.ColorSelected.Subscribe([this](int g) { events.push_back("ColorSelected " + std::to_string(g)); });
    recorded += c.TintColored.Subscribe([this, stored](int g) { events.push_back("TintColored " + std::to_string(g) + stored()); });
    recorded += c.ColorCompleted.Subscribe([this, stored](int g) { events.push_back("ColorCompleted " + std::to_string(g) + stored()); });
    recorded += c.HintChanged.Subscribe([this] { events.push_back("HintChanged"); });
}

} // namespace coloring_test
