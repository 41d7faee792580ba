/*
 * Runs the level scene operations one at a time through currentTask and throws if a new one is
 * asked for before the last is done. A load only starts the scene; the level component inside it
 * then calls Register, which sets currentLevel. Unloading and reloading find their scene through
 * that component, so they need a registered level. A transition chains an unload and a load
 * through the completion callback. Handlers are bound to lifetime so that none touches a destroyed
 * loader.
 */
#include "story/LevelLoader.h"

#include "engine/core/Errors.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace story {

LevelLoader::LevelLoader(std::shared_ptr<ILibrary> library, engine::SceneManager& sceneManager)
    : levelLibrary(std::move(library)), scenes(sceneManager) {
    // Tests the member, because the parameter has already been moved from.
    if (!levelLibrary) throw std::invalid_argument("LevelLoader needs a level library");
}

// A finished task stays stored until the next one replaces it, so both a null task and a done one
// count as idle.
bool LevelLoader::IsBusy() const { return currentTask && !currentTask->IsDone(); }

// The reference reads as empty once the component is gone, which is why no unload handler resets
// it.
bool LevelLoader::IsLevelLoaded() const { return static_cast<bool>(currentLevel); }

engine::Scene& LevelLoader::CurrentScene(const char* operation) const {
    ILevel* level = currentLevel.Get();
    if (!level) throw engine::InvalidOperationError(std::string(operation) + " called while no level is loaded");
    return level->Scene();
}

void LevelLoader::LoadLevel(LevelID level, Callback callback) {
    if (IsBusy()) throw engine::InvalidOperationError("LoadLevel called while other process is running");
    // Looked up before any state changes, so an ID the library rejects with an exception leaves
    // the current level and task as they were.
    const int buildIndex = (*levelLibrary)[level].BuildIndex();
    // Set before the load starts, so that Register finds an ID other than None and keeps it.
    currentLevelID = level;
    engine::Log::Game().error("LoadLevel level ===== {}", level.Index());
    currentTask = scenes.LoadSceneAsync(buildIndex, engine::LoadSceneMode::Additive);
    currentTask->OnCompleted(engine::BindTo(lifetime, [this, level, callback = std::move(callback)] {
        if (callback) callback();
        currentLevelID = level;
    }));
}

void LevelLoader::Register(ILevel& level) {
    currentLevel = engine::Ref<ILevel>(&level);
    // None here means the scene was not opened through LoadLevel, so the ID is worked out from the
    // scene itself. A reload leaves the ID in place, and it is kept.
    if (currentLevelID == LevelID::None) currentLevelID = levelLibrary->LevelByScene(level.Scene());
}

void LevelLoader::UnloadLevel(Callback callback) {
    if (IsBusy()) throw engine::InvalidOperationError("UnloadLevel called while other process is running");
    engine::Scene& scene = CurrentScene("UnloadLevel");
    currentTask = scenes.UnloadSceneAsync(scene);
    currentTask->OnCompleted(engine::BindTo(lifetime, [this, callback = std::move(callback)] {
        // The order matters. Listeners still see the old ID during the event, and the ID is
        // cleared before the callback, because a transition's callback calls LoadLevel, whose new
        // ID would otherwise be wiped.
        levelUnloaded.Raise();
        currentLevelID = LevelID::None;
        if (callback) callback();
    }));
}

void LevelLoader::TransitionLevel(LevelID level, Callback callback) {
    if (IsBusy()) throw engine::InvalidOperationError("TransitionLevel called while other process is running");
    // Nothing to unload when no level ever registered, or when its scene is gone already.
    if (!IsLevelLoaded()) {
        LoadLevel(level, std::move(callback));
        return;
    }
    // LoadLevel checks IsBusy again, so this relies on the unload counting as done when its
    // handlers run.
    UnloadLevel([this, level, callback = std::move(callback)]() mutable { LoadLevel(level, std::move(callback)); });
}

void LevelLoader::TransitionNextLevel(Callback callback) { TransitionLevel(levelLibrary->LevelAfter(currentLevelID), std::move(callback)); }

void LevelLoader::ReloadLevel(Callback callback) {
    if (IsBusy()) throw engine::InvalidOperationError("ReloadLevel called while other process is running");
    engine::Scene& scene = CurrentScene("ReloadLevel");
    // Copied before the unload, since the scene should not be read once it is going away.
    std::string sceneName = scene.Name();
    currentTask = scenes.UnloadSceneAsync(scene);
    currentTask->OnCompleted(engine::BindTo(lifetime, [this, sceneName = std::move(sceneName), callback = std::move(callback)]() mutable {
        levelUnloaded.Raise();
        // Replacing the task makes IsBusy true again until the second half of the reload is done.
        currentTask = scenes.LoadSceneAsync(sceneName, engine::LoadSceneMode::Additive);
        currentTask->OnCompleted(engine::BindTo(lifetime, [callback = std::move(callback)] {
            if (callback) callback();
        }));
    }));
}

} // namespace story
