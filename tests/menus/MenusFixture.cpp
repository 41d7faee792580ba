/*
 * Builds the world the menu tests run in: scenes in the build list, level sequences that point at
 * them, services bound in a container, and a canvas with two recording screens in the persistent
 * scene. The constructor's order matters, because components resolve their dependencies from the
 * container, which the engine receives before the first node is made. Loading a level runs its
 * scene's build callback, which notes the scene's name and adds a component that registers with
 * the loader and the level state. The other methods step frames until a load reports back, or turn
 * a button's rectangle into a click.
 */
#include "MenusFixture.h"

#include "progress/ApplicationManager.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "meta/CollectionMemory.h"
#include "monetisation/RegionalEdition.h"
#include "screens/ScreenManager.h"
#include "story/ILevel.h"
#include "story/ILevelOwner.h"

namespace menus_test {

namespace {

// A level that registers as soon as its scene is built, and plays when asked.
class FakeLevel : public engine::Component, public story::ILevel {
public:
    // Both interfaces resolve to the loader and the state bound by the fixture, so the level
    // reports to the same objects the tests inspect.
    void Inject(const engine::Container& c) override {
        owner = c.Resolve<story::ILevelOwner>();
        listener = c.Resolve<app::ILevelListener>();
    }
    engine::Scene& Scene() const override { return *GetScene(); }
    int ChoiceCount() const override { return 1; }
    std::shared_ptr<const engine::AudioClip> Music() const override { return nullptr; }
    // The result callback is dropped, so a started level never finishes by itself.
    void PlayLevel(std::function<void(story::Result)>) override {}
    void HideLevel() override {}

protected:
    void Awake() override {
        // Needs Inject to have run, as both pointers are null before it.
        owner->Register(*this);
        listener->Register(*this);
    }

private:
    std::shared_ptr<story::ILevelOwner> owner;
    std::shared_ptr<app::ILevelListener> listener;
};

// Describes count levels with consecutive build indices and flags only the second one:
// firstBuildIndex 9 and count 3 give 9, 10 and 11, with 10 flagged.
std::shared_ptr<story::LevelSequence> Sequence(story::Story story, int firstBuildIndex, int count, story::LevelID merge) {
    auto sequence = std::make_shared<story::LevelSequence>();
    sequence->m_story = story;
    for (int i = 0; i < count; ++i) sequence->m_levels.push_back(std::make_shared<story::LevelDescription>(firstBuildIndex + i, i == 1));
    sequence->m_mergeStory = merge.Story();
    sequence->m_mergeIndex = merge.Index();
    return sequence;
}

} // namespace

MenusFixture::MenusFixture() {
    using story::Story;
    engine.Scenes().AddToBuild("Main", {});
    // Build index 0 is the main scene; level scenes follow, three per story line.
    const Story stories[] = {Story::ZubStory, Story::GirlStory, Story::ManiacEarlySpaceLate, Story::ManiacLateSpaceEarly,
                             Story::ManiacEarlySpaceEarly};
    story::LevelProvider::Sequences sequences;
    int buildIndex = 1;
    for (Story s : stories) {
        // The first line is long enough to scroll its list.
        const int count = s == Story::ZubStory ? 8 : 3;
        // Reads buildIndex before the inner loop advances it, so descriptions and scenes get the
        // same numbers: ZubStory holds 1 to 8, GirlStory 9 to 11, and the last line ends at 20.
        sequences.push_back(Sequence(s, buildIndex, count, {Story::ZubStory, 0}));
        for (int i = 0; i < count; ++i, ++buildIndex) {
            const std::string name = std::string(story::ToString(s)) + "_" + std::to_string(i);
            // The name is captured by value because the callback runs when the scene is loaded,
            // long after this loop variable is gone.
            engine.Scenes().AddToBuild(name, [this, name](engine::Scene& scene) {
                loadedScenes.push_back(name);
                scene.CreateNode("Level").AddComponent<FakeLevel>();
            });
        }
    }
    library = std::make_shared<story::LevelProvider>(sequences);
    loader = std::make_shared<story::LevelLoader>(library, engine.Scenes());
    state = std::make_shared<app::LevelState>(loader);
    container->Bind<engine::ISettingsStore>().FromInstance(store);
    container->Bind<platform::IAdvertisingPackage>().FromInstance(package);
    container->Bind<app::ApplicationManager>().FromInstance(application);
    container->BindInterfacesAndSelfTo<story::LevelProvider, story::ILibrary>().FromInstance(library);
    container->BindInterfacesAndSelfTo<story::LevelLoader, story::ILevelLoader, story::ILevelOwner>().FromInstance(loader);
    container->BindInterfacesAndSelfTo<app::LevelState, app::ILevelState, app::ILevelListener>().FromInstance(state);
    container->BindInstance<screens::IRegionalAdPlacement>(placement);
    container->BindInstance<monetisation::RegionalEdition>(regional);
    container->Bind<screens::ScreenManager>().FromInstance(screens);
    // Comes before any node is created, so that the components added below can be injected. The
    // container is shared, so later bindings reach it too.
    engine.SetInjector(container);

    auto& persistent = engine.Scenes().PersistentScene();
    auto& main = persistent.CreateNode("Main");
    progress = &main.CreateChild("UserProgress").AddComponent<app::UserProgressTracker>();
    container->BindInterfacesAndSelfTo<app::UserProgressTracker, app::IStoreUserProgress>().FromExisting(*progress);
    stars = meta::BuildStarServices(main);
    meta::BindStarServices(*container, stars);

    canvas = &persistent.CreateNode("Canvas");
    canvas->AddComponent<engine::ui::Canvas>();
    canvas->AddComponent<engine::ui::RectTransform>();
    // Passing false makes this a full screen; the settings screen keeps the default and is a
    // pop-up.
    levelScreen = &canvas->CreateChild("LevelScreen").AddComponent<RecordingScreen>("LevelScreen", false);
    settingsScreen = &canvas->CreateChild("SettingsScreen").AddComponent<RecordingScreen>("SettingsScreen");
    Step(0);
}

MenusFixture::~MenusFixture() {
    // Destroys the nodes while the services are still alive. Members go in reverse order of
    // declaration, so the engine, declared first, would otherwise outlast the container and
    // everything bound in it.
    engine.Scenes().DestroyAllScenes();
}

void MenusFixture::Step(double seconds) { engine.Step(seconds); }

void MenusFixture::Run(double seconds, double step) {
    // Takes whole steps, so a length that is no multiple of step is rounded up: 0.6 with a step of
    // 0.25 advances 0.75.
    for (double t = 0; t < seconds; t += step) engine.Step(step);
}

void MenusFixture::LoadLevel(story::LevelID level) {
    bool done = false;
    loader->LoadLevel(level, [&done] { done = true; });
    // Gives up after 100 frames, 25 simulated seconds, so a load that never reports fails the
    // assertion instead of hanging.
    for (int i = 0; i < 100 && !done; ++i) Step();
    ASSERT_TRUE(done);
}

void MenusFixture::LoadLevelAfterUnload(story::LevelID level) {
    bool done = false;
    loader->TransitionLevel(level, [&done] { done = true; });
    for (int i = 0; i < 100 && !done; ++i) Step();
    ASSERT_TRUE(done);
}

void MenusFixture::Click(const engine::ui::Button& button) {
    auto* rect = button.GetNode().GetComponent<engine::ui::RectTransform>();
    const auto corners = rect->GetWorldCorners();
    engine::Input::Click((corners[0] + corners[2]) * 0.5f);
    // A frame of zero length delivers the click without advancing fades or timers.
    Step(0);
}

void MenusFixture::Click(const std::string& path) { Click(ButtonAt(path)); }

engine::ui::Button& MenusFixture::ButtonAt(const std::string& path) const {
    auto* node = canvas->Find(path);
    // Throws instead of returning null, so a wrong path fails the test with the path in its
    // message.
    if (!node) throw std::runtime_error("no node " + path);
    auto* button = node->GetComponent<engine::ui::Button>();
    if (!button) throw std::runtime_error("no button at " + path);
    return *button;
}

std::string MenusFixture::TopScreen() const { return screens->GetTopScreen(); }

} // namespace menus_test
