#pragma once

#include "app/GameContent.h"
#include "engine/assets/SceneFile.h"
#include "engine/core/Engine.h"
#include "engine/core/Lifetime.h"
#include "engine/core/TaskPool.h"
#include "engine/di/Container.h"
#include "engine/store/DataDirectory.h"
#include "engine/store/DataFolderLock.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/TextTable.h"
#include "engine/store/StoreHealth.h"
#include "platform/IAdvertisingPackage.h"
#include "platform/IHaptics.h"
#include "platform/ILinkOpener.h"
#include "platform/IRegionalSdk.h"
#include "platform/PlaceholderAdverts.h"
#include "platform/ServicesConfig.h"
#include "progress/ApplicationManager.h"
#include "regional/TextResources.h"
#include "screens/ScreenManager.h"

#include <filesystem>
#include <memory>
#include <optional>

namespace coloring {
class Book;
}
namespace engine {
class AssetLoader;
}

namespace app {

struct GameOptions {
    std::filesystem::path contentRoot;
    std::filesystem::path dataDirectory;
    // The settings store; when empty, an SQLite store in the data directory,
    // which the game locks against a second game (AlreadyRunningError).
    std::shared_ptr<engine::ISettingsStore> settings;
    std::shared_ptr<engine::IWallClock> wallClock;
    // The outside services; each one left empty runs offline, configured by the services file.
    std::shared_ptr<platform::IAdvertisingPackage> advertising;
    std::shared_ptr<platform::IRegionalSdk> regional;
    std::shared_ptr<platform::IHaptics> haptics;
    // Where web addresses open (the store page of the rating screen); empty: nowhere,
    // the offline opener only keeps them.
    std::shared_ptr<platform::ILinkOpener> links;
    std::filesystem::path servicesFile; // default: config/services.json of the content
    // The services file already read (a checker reports its problems itself); when empty,
    // `servicesFile` is read and its problems go to the host log.
    std::optional<platform::ServicesConfig> services;
    // The language of this run ("zh", "en"); empty: the stored setting "Language", else the
    // language of `systemLocale` (the LANG of the system), else Chinese.
    std::string language;
    std::string systemLocale;
    // What the build makes from content: the baked pages and their book. When
    // empty, the game's book holds no pages.
    std::filesystem::path generatedRoot;
};

// The whole game on one engine: the build list from content, the main scene
// built by code with its composition root, and the level scenes read from files.
class Game {
public:
    static constexpr double FRAME = 1.0 / 64; // exactly representable, close to the 60 fps target

    explicit Game(GameOptions options);
    ~Game();

    // Runs the start-up initialisers and loads the main scene; returns once it is loaded.
    void Boot();
    void Step(double seconds = FRAME);
    // Steps frames until the condition holds; false when it did not within the limit.
    bool StepUntil(const std::function<bool()>& condition, int maxFrames = 6000);

    engine::Engine& GetEngine() { return *engine_; }
    const GameContent& Content() const { return content_; }
    engine::ComponentRegistry& Components() { return components_; }
    std::shared_ptr<engine::ISettingsStore> Settings() const { return settings_; }
    std::shared_ptr<engine::DataDirectory> Data() const { return data_; }
    // Whether progress is being kept; the player is told once when it is not.
    std::shared_ptr<engine::StoreHealth> StoreHealth() const { return storeHealth_; }
    std::shared_ptr<platform::IAdvertisingPackage> Advertising() const { return options_.advertising; }
    std::shared_ptr<platform::IRegionalSdk> Regional() const { return options_.regional; }
    std::shared_ptr<platform::IHaptics> Haptics() const { return options_.haptics; }
    std::shared_ptr<platform::ILinkOpener> Links() const { return options_.links; }
    // The adverts the offline services put up in place of real ones (it stays empty
    // while tests run the game on recording services).
    std::shared_ptr<platform::PlaceholderAdverts> Placeholders() const { return placeholders_; }
    std::shared_ptr<engine::AssetLoader> Assets() const { return assets_; }
    std::shared_ptr<coloring::Book> ColoringBook() const { return book_; }
    // The game's words in the language of this run.
    std::shared_ptr<const engine::ui::TextTable> Texts() const { return texts_; }
    // Switches the game's words to another of its languages at once and keeps the
    // choice for the next start. Every label of every scene, shown or not, speaks
    // the new language at once: its text, its caption and the formats composed
    // on it ("Level {0}") are put in the new words by their canvas.
    void SetLanguage(const std::string& language);
    engine::Event<> LanguageChanged;
    // The screens of this game and their stack.
    std::shared_ptr<screens::ScreenManager> Screens() const { return screens_; }
    // The game speed and the pause in the background.
    std::shared_ptr<ApplicationManager> Application() const { return application_; }
    // The content's text resources by name.
    std::shared_ptr<regional::TextResources> TextResources() const { return textResources_; }
    // The main scene's container, once the main scene is loaded.
    std::shared_ptr<engine::Container> GetContainer() const;
    engine::Scene* MainScene() const;
    // Ends with this game: callbacks the game's scenes keep on the game are bound to it.
    const engine::Lifetime& GetLifetime() const { return lifetime_; }

private:
    GameOptions options_;
    std::unique_ptr<engine::Engine> engine_;
    GameContent content_;
    engine::ComponentRegistry components_;
    // Before the store, so the folder stays locked until the store is closed.
    std::unique_ptr<engine::DataFolderLock> folderLock_;
    std::shared_ptr<engine::StoreHealth> storeHealth_;
    std::shared_ptr<platform::PlaceholderAdverts> placeholders_;
    std::shared_ptr<engine::ISettingsStore> settings_;
    std::shared_ptr<engine::DataDirectory> data_;
    std::shared_ptr<engine::TaskPool> tasks_;
    std::shared_ptr<engine::AssetLoader> assets_;
    std::shared_ptr<coloring::Book> book_;
    std::shared_ptr<const engine::ui::TextTable> texts_;
    std::shared_ptr<screens::ScreenManager> screens_ = std::make_shared<screens::ScreenManager>();
    std::shared_ptr<ApplicationManager> application_;
    std::shared_ptr<regional::TextResources> textResources_;
    engine::Ref<engine::Scene> mainScene_;
    // Last, so bindings to the game end before any of its parts goes.
    engine::Lifetime lifetime_;
};

} // namespace app
