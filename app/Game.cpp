/*
 * Builds the game from its options, runs it frame by frame and takes it down in order. The
 * constructor sets up content, settings, texts, engine and services but only registers the scenes;
 * Boot then starts the engine and loads Main. Services supplied in the options are used as they
 * are, and local ones fill the gaps. Several parts are built on the engine, so it is created
 * before them and released after them.
 */
#include "app/Game.h"

#include "app/GameTexts.h"

#include "app/MainScene.h"
#include "coloring/Book.h"
#include "engine/assets/AssetLoader.h"
#include "engine/core/Log.h"
#include "engine/core/Errors.h"
#include "engine/di/SceneContext.h"
#include "engine/store/SettingsStoreOpener.h"
#include "engine/ui/Canvas.h"
#include "platform/LocalAdvertisingPackage.h"
#include "platform/LocalHaptics.h"
#include "platform/LocalRegionalSdk.h"
#include "platform/ServicesConfig.h"
#include "meta/StarComponents.h"
#include "regional/TextResources.h"
#include "playback/LevelSceneFormat.h"

namespace app {

namespace {

// The baked book; a game without one (or with a bad one) shows no pages.
std::vector<coloring::PageMetadata> LoadBook(const std::filesystem::path& generatedRoot) {
    // Having no generated folder is an ordinary case: the book is empty and nothing is logged.
    if (generatedRoot.empty()) return {};
    const auto file = generatedRoot / "pages" / "book.json";
    try {
        return coloring::Book::ReadFile(file);
    } catch (const std::exception& e) {
        engine::Log::Host().error("The coloring book is empty: {}", e.what());
        return {};
    }
}

} // namespace

Game::Game(GameOptions options) : options_(std::move(options)) {
    content_ = GameContent::Load(options_.contentRoot);
    data_ = std::make_shared<engine::DataDirectory>(options_.dataDirectory);
    storeHealth_ = std::make_shared<engine::StoreHealth>();
    // Settings handed in by the caller need neither the folder lock nor settings.db; otherwise the
    // lock is taken before the store is opened.
    if (options_.settings) {
        settings_ = options_.settings;
    } else {
        folderLock_ = std::make_unique<engine::DataFolderLock>(data_->Root());
        const auto now = options_.wallClock ? options_.wallClock->UtcNow() : std::chrono::system_clock::now();
        settings_ = engine::SettingsStoreOpener::Open(data_->PathOf("settings.db"), storeHealth_, now);
    }
    // A language in the options wins and is not stored; otherwise the stored choice and the system
    // locale decide.
    const std::string language = options_.language.empty()
                                     ? GameTexts::Choose(settings_->GetString(GameTexts::LANGUAGE_KEY, ""), GameTexts::FromLocale(options_.systemLocale))
                                     : options_.language;
    texts_ = std::make_shared<const engine::ui::TextTable>(GameTexts::Load(content_.root, language));
    engine_ = std::make_unique<engine::Engine>();
    if (options_.wallClock) engine_->SetWallClock(options_.wallClock);
    placeholders_ = std::make_shared<platform::PlaceholderAdverts>(*engine_);
    // The services file is read only if at least one service is missing, and not at all when
    // options_.services is given.
    if (!options_.advertising || !options_.regional || !options_.haptics) {
        const auto file = options_.servicesFile.empty() ? content_.root / "config" / "services.json" : options_.servicesFile;
        const auto services = options_.services ? *options_.services : platform::ServicesConfig::Load(file);
        if (!options_.advertising) {
            options_.advertising = std::make_shared<platform::LocalAdvertisingPackage>(*engine_, services.advertising, *data_, placeholders_);
        }
        if (!options_.regional) options_.regional = std::make_shared<platform::LocalRegionalSdk>(*engine_, services.regional, *data_, placeholders_);
        if (!options_.haptics) options_.haptics = std::make_shared<platform::LocalHaptics>(services.haptics);
    }
    if (!options_.links) options_.links = std::make_shared<platform::LocalLinkOpener>();
    assets_ = std::make_shared<engine::AssetLoader>(*engine_);
    book_ = std::make_shared<coloring::Book>(LoadBook(options_.generatedRoot), assets_);
    tasks_ = std::make_shared<engine::TaskPool>();
    coloring::Book::AddPageReader(*assets_, options_.generatedRoot / "pages", tasks_);
    application_ = std::make_shared<ApplicationManager>(*engine_);
    // The engine keeps this function, so it captures a weak pointer; a shared one could hold the
    // application alive past its reset in the destructor.
    engine_->AddInitializer([application = std::weak_ptr<ApplicationManager>(application_)] {
        if (auto a = application.lock()) a->Init();
    });
    story::RegisterLevelSceneFormat(components_);
    meta::RegisterStarComponents(components_);
    textResources_ = std::make_shared<regional::TextResources>(content_.root);

    // Boot loads Main from the engine's list by an index taken from content_, so the scenes are
    // added in the order of content_ with none left out.
    for (const auto& entry : content_.scenes) {
        if (entry.file.empty()) {
            if (entry.name != "Main") {
                throw engine::ContentError((options_.contentRoot / "build.json").string(), "/scenes",
                                           "scene \"" + entry.name + "\" has no file and is not built by the game");
            }
            // The function is kept for when the scene is built and captures this, so the Game must
            // stay at its address until the scenes are gone.
            engine_->Scenes().AddToBuild(entry.name, [this](engine::Scene& scene) { BuildMainScene(scene, *this); });
        } else {
            const auto file = content_.root / entry.file;
            engine_->Scenes().AddToBuild(entry.name, [this, file](engine::Scene& scene) {
                engine::SceneFile::Build(scene, file, content_.root, components_);
            });
        }
    }
}

Game::~Game() {
    // Scenes go before the services they use, and the offline services before the engine they run on.
    if (engine_) engine_->Scenes().DestroyAllScenes();
    options_.advertising.reset();
    options_.regional.reset();
    options_.haptics.reset();
    placeholders_.reset();
    // The book goes before the loader it was given, and the engine goes last, as the others were
    // built on it.
    book_.reset();
    assets_.reset();
    application_.reset();
    engine_.reset();
}

void Game::Boot() {
    engine_->Start();
    const int mainIndex = content_.BuildIndexOf("Main");
    if (mainIndex < 0) throw engine::ContentError((options_.contentRoot / "build.json").string(), "/scenes", "no scene \"Main\"");
    auto op = engine_->Scenes().LoadSceneAsync(mainIndex, engine::LoadSceneMode::Single);
    while (!op->IsDone()) Step();
    mainScene_ = engine::Ref<engine::Scene>(op->GetScene());
}

void Game::Step(double seconds) { engine_->Step(seconds); }

bool Game::StepUntil(const std::function<bool()>& condition, int maxFrames) {
    // The condition is checked before each frame and once more after the last: maxFrames 3 gives
    // at most 3 steps and 4 checks, and 0 gives a check alone.
    for (int i = 0; i < maxFrames; ++i) {
        if (condition()) return true;
        Step();
    }
    return condition();
}

void Game::SetLanguage(const std::string& language) {
    if (!GameTexts::IsKnown(language) || texts_->Language() == language) return;
    texts_ = std::make_shared<const engine::ui::TextTable>(GameTexts::Load(content_.root, language));
    settings_->SetString(GameTexts::LANGUAGE_KEY, language);
    auto& scenes = engine_->Scenes();
    // Index -1 stands for the persistent scene, which is fetched by its own call: with a
    // SceneCount of 2 the loop runs over -1, 0 and 1.
    for (int i = -1; i < scenes.SceneCount(); ++i) {
        engine::Scene& scene = i < 0 ? scenes.PersistentScene() : scenes.GetSceneAt(i);
        // Each canvas puts the labels under it in the new words.
        for (auto* canvas : scene.FindComponents<engine::ui::Canvas>(true)) canvas->SetTexts(texts_);
    }
    // Raised last, so listeners find the new texts already set on the canvases.
    LanguageChanged.Raise();
}

std::shared_ptr<engine::Container> Game::GetContainer() const {
    auto* context = engine_->FindObjectOfType<engine::SceneContext>(true);
    // The result is null while no scene context exists, so callers have to check it.
    return context ? context->GetContainer() : nullptr;
}

engine::Scene* Game::MainScene() const { return mainScene_.Get(); }

} // namespace app
