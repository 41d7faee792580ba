// Checks all game content: the index files, the story catalogue and every
// scene of the build list, built the way the game builds them; and lists the
// sprites that have no picture yet (the renderer shows a placeholder there).

#include "app/Game.h"
#include "engine/core/Errors.h"
#include "engine/core/Scene.h"
#include "engine/store/MemorySettingsStore.h"
#include "engine/ui/Image.h"

#include <nlohmann/json.hpp>

#include <CLI/CLI.hpp>

#include <fstream>
#include <iostream>
#include <random>
#include <set>

namespace {

// The sprite names a level file declares, and the images its skeletons hang on their slots.
void CollectSprites(const std::filesystem::path& root, const std::string& file, std::set<std::string>& names) {
    std::ifstream in(root / file);
    const auto level = nlohmann::json::parse(in, nullptr, false);
    if (!level.is_object() || !level.contains("assets")) return;
    const auto& assets = level["assets"];
    if (assets.contains("sprites") && assets["sprites"].is_object()) {
        for (const auto& [name, value] : assets["sprites"].items()) names.insert(name);
    }
    if (!assets.contains("skeletons") || !assets["skeletons"].is_object()) return;
    for (const auto& [name, path] : assets["skeletons"].items()) {
        if (!path.is_string()) continue;
        std::ifstream skeletonFile(root / path.get<std::string>());
        const auto skeleton = nlohmann::json::parse(skeletonFile, nullptr, false);
        if (!skeleton.is_object() || !skeleton.contains("skins") || !skeleton["skins"].is_object()) continue;
        for (const auto& [skin, slots] : skeleton["skins"].items()) {
            if (!slots.is_object()) continue;
            for (const auto& [slot, attachments] : slots.items()) {
                if (!attachments.is_object()) continue;
                for (const auto& [attachment, value] : attachments.items()) {
                    names.insert(value.is_object() && value.contains("image") && value["image"].is_string() ? value["image"].get<std::string>() : attachment);
                }
            }
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Checks the game's content files"};
    std::string contentRoot = GAME_CONTENT_DIR;
    cli.add_option("--content", contentRoot, "Content folder")->capture_default_str();
    std::string generatedRoot = GAME_GENERATED_DIR;
    cli.add_option("--generated-dir", generatedRoot, "Folder of the content made at build time")->capture_default_str();
    CLI11_PARSE(cli, argc, argv);

    std::random_device rd;
    const auto data = std::filesystem::temp_directory_path() / ("content-check-" + std::to_string(rd()));
    int failures = 0;
    try {
        app::Game game({contentRoot, data, std::make_shared<engine::MemorySettingsStore>(), nullptr});
        game.Boot();
        std::set<std::string> sprites;
        if (auto* main = game.MainScene()) {
            for (auto* image : main->FindComponents<engine::ui::Image>(true)) {
                if (image->GetSprite() && !image->GetSprite()->texture) sprites.insert(image->GetSprite()->name);
            }
        }
        auto& scenes = game.GetEngine().Scenes();
        for (const auto& entry : game.Content().scenes) {
            if (entry.file.empty()) continue;
            CollectSprites(contentRoot, entry.file, sprites);
            try {
                auto op = scenes.LoadSceneAsync(entry.name);
                game.StepUntil([&] { return op->IsDone(); }, 4);
                if (auto* scene = op->GetScene()) {
                    auto unload = scenes.UnloadSceneAsync(*scene);
                    game.StepUntil([&] { return unload->IsDone(); }, 4);
                }
            } catch (const std::exception& e) {
                std::cerr << e.what() << std::endl;
                ++failures;
            }
        }
        std::string missing;
        int missingCount = 0;
        for (const auto& name : sprites) {
            if (std::filesystem::is_regular_file(std::filesystem::path(generatedRoot) / "sprites" / (name + ".png"))) continue;
            missing += (missing.empty() ? "" : ", ") + name;
            ++missingCount;
        }
        if (missingCount > 0) {
            std::cout << missingCount << " of " << sprites.size() << " sprites have no picture in " << generatedRoot
                      << "/sprites and show as placeholders: " << missing << std::endl;
        }
        std::cout << "Checked " << game.Content().scenes.size() << " scenes and " << game.Content().sequences.size()
                  << " story lines: " << (failures ? std::to_string(failures) + " bad" : std::string("all good")) << std::endl;
    } catch (const std::exception& e) {
        std::cerr << e.what() << std::endl;
        ++failures;
    }
    std::filesystem::remove_all(data);
    return failures == 0 ? 0 : 1;
}
