// Checks all game content: the index files, the story catalogue and every
// scene of the build list, built the way the game builds them, every branch
// of every level played through by the level explorer, that every sprite the
// content uses has an image, and the services file.

#include "app/Game.h"
#include "app/GameTexts.h"
#include "engine/core/Errors.h"
#include "engine/core/Scene.h"
#include "engine/store/MemorySettingsStore.h"
#include "platform/ServicesConfig.h"
#include "playback/LevelExplorer.h"
#include "tools/SkeletonCheck.h"
#include "tools/SpriteCheck.h"

#include <CLI/CLI.hpp>

#include <iostream>
#include <random>

int main(int argc, char** argv) {
    CLI::App cli{"Checks the game's content files"};
    std::string contentRoot = GAME_CONTENT_DIR;
    cli.add_option("--content", contentRoot, "Content folder")->capture_default_str();
    std::string generatedRoot = GAME_GENERATED_DIR;
    cli.add_option("--generated-dir", generatedRoot, "Folder of what the build generated (sprites, pages)")->capture_default_str();
    std::string servicesFile;
    cli.add_option("--services", servicesFile, "Services file to check (default: config/services.json of the content)");
    std::string textsRoot;
    cli.add_option("--texts-from", textsRoot, "Content folder whose text sets the captions are checked in (default: --content)");
    // Returns from main with CLI11's exit code when the arguments are wrong or help was asked for,
    // before any folder or game exists.
    CLI11_PARSE(cli, argc, argv);
    // Both fallbacks wait until the arguments are parsed, because they follow the content folder
    // that --content may have changed.
    if (textsRoot.empty()) textsRoot = contentRoot;
    if (servicesFile.empty()) servicesFile = (std::filesystem::path(contentRoot) / "config" / "services.json").string();

    std::random_device rd;
    // The random suffix keeps runs at the same time from sharing a data folder, which each run
    // deletes at its end.
    const auto data = std::filesystem::temp_directory_path() / ("content-check-" + std::to_string(rd()));
    // Every skeleton file on its own first: the game reads some as it boots.
    int failures = tools::CheckSkeletonFiles(contentRoot, std::cerr);
    // The game plays on with the defaults of a broken services file; here each of its problems counts.
    auto services = platform::ServicesConfig::Read(servicesFile);
    // Counted here, before the services are moved into the game's options below.
    for (const auto& problem : services.problems) {
        std::cerr << problem.what() << std::endl;
        ++failures;
    }
    // The outer try covers faults that stop the whole check, such as a failing boot; it adds one
    // failure and still lets the data folder be removed. The game lives inside this block, so it
    // is destroyed before that removal.
    try {
        app::GameOptions options{contentRoot, data, std::make_shared<engine::MemorySettingsStore>(), nullptr};
        options.servicesFile = servicesFile;
        options.services = std::move(services);
        app::Game game(std::move(options));
        game.Boot();
        auto& scenes = game.GetEngine().Scenes();
        tools::SpriteCheck sprites;
        int states = 0;
        // Looked up among the scenes present after boot, so its images are collected without
        // loading it again.
        if (auto* main = scenes.GetSceneByName("Main")) sprites.AddScene(*main);
        for (const auto& entry : game.Content().scenes) {
            if (entry.file.empty()) continue;
            // A scene that throws counts as one failure and the loop goes on with the next entry.
            try {
                // Read from the file as well as from the built scene below: the file also names
                // sprites that no image component shows at that moment.
                sprites.AddSceneFile(contentRoot, entry.file);
                auto op = scenes.LoadSceneAsync(entry.name);
                // Loading moves on only as the game is stepped, so the loop drives the game until
                // the operation says it is done.
                game.StepUntil([&] { return op->IsDone(); }, 4);
                if (auto* scene = op->GetScene()) {
                    sprites.AddScene(*scene);
                    const auto explored = story::LevelExplorer::Explore(*scene, (std::filesystem::path(contentRoot) / entry.file).string());
                    for (const auto& problem : explored.problems) std::cerr << problem.what() << std::endl;
                    // Each problem counts by itself: a level with three problems adds three
                    // failures.
                    failures += static_cast<int>(explored.problems.size());
                    states += explored.states;
                    // Unloaded before the next entry, so the explored scenes do not pile up.
                    auto unload = scenes.UnloadSceneAsync(*scene);
                    game.StepUntil([&] { return unload->IsDone(); }, 4);
                }
            } catch (const std::exception& e) {
                std::cerr << e.what() << std::endl;
                ++failures;
            }
        }
        for (const auto& name : sprites.Missing(generatedRoot)) {
            std::cerr << "no image for sprite " << name << std::endl;
            ++failures;
        }
        // Must come before the caption check, which covers manifest names too.
        sprites.AddManifest(std::filesystem::path(contentRoot) / "art" / "sprites" / "sprites.json");
        for (const auto& language : app::GameTexts::Languages()) {
            const auto texts = app::GameTexts::Load(textsRoot, language);
            // Repeated for each language, so one sprite without a caption in two languages gives
            // two failures.
            for (const auto& name : sprites.WithoutCaption(texts)) {
                std::cerr << app::GameTexts::FileOf(textsRoot, language).string() << ": no caption for sprite " << name << std::endl;
                ++failures;
            }
        }
        // Reached also when failures were counted, but not when an exception left the block. The
        // sprite count covers used names, not the manifest's.
        std::cout << "Checked " << sprites.Count() << " sprites, " << game.Content().scenes.size() << " scenes (" << states
                  << " points of play explored), " << game.Content().sequences.size() << " story lines and "
                  << std::filesystem::path(servicesFile).filename().string() << ": "
                  << (failures ? std::to_string(failures) + " bad" : std::string("all good")) << std::endl;
    } catch (const std::exception& e) {
        std::cerr << e.what() << std::endl;
        ++failures;
    }
    std::filesystem::remove_all(data);
    // The count itself is not returned, because many systems keep only the low 8 bits of an exit
    // status: 256 failures would read as 0.
    return failures == 0 ? 0 : 1;
}
