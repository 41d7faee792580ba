// Level scene files (docs/levels.md) with their timelines, read and loaded by
// a booted game the way it loads a level: built into a scene of its own, run
// for some frames (the timelines play, markers fire) and unloaded again. A bad
// file fails as a ContentError naming the file and the place; nothing else may
// go wrong, during the load or while the level runs.

#include "fuzz/FuzzSupport.h"

#include "app/Game.h"
#include "engine/assets/JsonDocument.h"
#include "engine/core/Errors.h"
#include "engine/core/Scene.h"
#include "engine/store/MemorySettingsStore.h"

namespace {

// Never destroyed: the game outlives every input, and at exit the process ends
// without running its teardown after the host's statics are gone.
app::Game* game = nullptr;
std::string input;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLogs();
    app::GameOptions options;
    options.contentRoot = fuzz::ContentDir();
    options.dataDirectory = fuzz::Scratch() / "data";
    options.settings = std::make_shared<engine::MemorySettingsStore>();
    options.language = "en";
    game = new app::Game(std::move(options));
    game->GetEngine().Scenes().AddToBuild("FuzzLevel", [](engine::Scene& scene) {
        engine::SceneFile::Build(scene, *engine::JsonDocument::Parse(input, "levels/fuzz.json"), fuzz::ContentDir(), game->Components());
    });
    game->Boot();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    input.assign(reinterpret_cast<const char*>(data), size);
    auto& scenes = game->GetEngine().Scenes();
    std::shared_ptr<engine::SceneOperation> load;
    try {
        load = scenes.LoadSceneAsync("FuzzLevel");
        game->StepUntil([&] { return load->IsDone(); }, 4);
    } catch (const engine::ContentError&) {
        return 0;
    }
    if (auto* scene = load->GetScene()) {
        for (int frame = 0; frame < 16; ++frame) game->Step(0.125);
        auto unload = scenes.UnloadSceneAsync(*scene);
        game->StepUntil([&] { return unload->IsDone(); }, 4);
    }
    return 0;
}
