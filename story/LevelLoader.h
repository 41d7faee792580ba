/*
 * Declares one object with two sides: callers drive it as an ILevelLoader, while level components
 * announce themselves to it as an ILevelOwner. The requested ID, the registered component and the
 * running operation are separate state and change at different moments. CurrentLevelID can
 * therefore name a level for which CurrentLevel still returns null.
 */
#pragma once

#include "engine/core/Lifetime.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "story/ILevel.h"
#include "story/ILevelLoader.h"
#include "story/ILevelOwner.h"
#include "story/ILibrary.h"

#include <memory>

namespace story {

class LevelLoader final : public ILevelLoader, public ILevelOwner {
public:
    // Levels are loaded into and unloaded from the given engine's scenes.
    LevelLoader(std::shared_ptr<ILibrary> levelLibrary, engine::SceneManager& scenes);

    LevelID CurrentLevelID() const override { return currentLevelID; }
    bool IsBusy() const override;
    bool IsLevelLoaded() const override;

    void LoadLevel(LevelID level, Callback callback = {}) override;
    void UnloadLevel(Callback callback = {}) override;
    void TransitionLevel(LevelID level, Callback callback = {}) override;
    void TransitionNextLevel(Callback callback = {}) override;
    void ReloadLevel(Callback callback = {}) override;
    engine::Event<>& LevelUnloaded() override { return levelUnloaded; }
    ILevel* CurrentLevel() const override { return currentLevel.Get(); }

    void Register(ILevel& level) override;

private:
    engine::Scene& CurrentScene(const char* operation) const;

    std::shared_ptr<ILibrary> levelLibrary;
    // Borrowed, so the scene manager has to outlive the loader.
    engine::SceneManager& scenes;
    std::shared_ptr<engine::SceneOperation> currentTask;
    // Not owned: the component belongs to its scene and this reads null after it is gone.
    engine::Ref<ILevel> currentLevel;
    engine::Event<> levelUnloaded;
    LevelID currentLevelID = LevelID::None;
    // Scene operations complete on later frames, possibly after the loader is gone.
    engine::Lifetime lifetime;
};

} // namespace story
