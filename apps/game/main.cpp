#include "app/root/Game.h"
#include "engine/core/Errors.h"
#include "engine/core/Scene.h"
#include "apps/game/Startup.h"
#include "story/ILevelLoader.h"

#include <CLI/CLI.hpp>

#include <cstdlib>
#include <iostream>

namespace {

std::filesystem::path DefaultContentRoot() {
    if (const char* env = std::getenv("GAME_CONTENT_DIR"); env && *env) return env;
    return GAME_CONTENT_DIR;
}

} // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Story & Coloring"};
    std::string contentRoot = DefaultContentRoot().string();
    std::string dataDir = engine::DataDirectory::DefaultFor("story-coloring").string();
    cli.add_option("--content", contentRoot, "Content folder")->capture_default_str();
    cli.add_option("--data-dir", dataDir, "Folder for saved progress")->capture_default_str();
    CLI11_PARSE(cli, argc, argv);

    try {
        app::Game game({contentRoot, dataDir, nullptr, nullptr});
        game.Boot();
        auto container = game.GetContainer();
        std::cout << "Main scene ready (" << container->Bindings().size() << " services bound)" << std::endl;

        auto loader = container->Resolve<story::ILevelLoader>();
        const story::LevelID level = game_runner::ChooseStartLevel(game);
        bool loaded = false;
        loader->LoadLevel(level, [&] { loaded = true; });
        if (!game.StepUntil([&] { return loaded; })) {
            std::cerr << "Level " << level.ToString() << " did not load" << std::endl;
            return 1;
        }
        auto& scenes = game.GetEngine().Scenes();
        const std::string sceneName = scenes.GetSceneAt(scenes.SceneCount() - 1).Name();
        std::cout << "Level " << loader->CurrentLevelID().ToString() << " loaded from scene " << sceneName << std::endl;
        return 0;
    } catch (const engine::ContentError& e) {
        std::cerr << "Bad content: " << e.what() << std::endl;
        return 2;
    } catch (const std::exception& e) {
        std::cerr << "Error: " << e.what() << std::endl;
        return 1;
    }
}
