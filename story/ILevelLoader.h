#pragma once

#include "engine/core/Event.h"
#include "story/LevelID.h"

#include <functional>

namespace story {

class ILevel;

// Loads, unloads, reloads and replaces the level scene, one operation at a time.
// Callbacks are optional and run when the engine reports the operation complete.
class ILevelLoader {
public:
    using Callback = std::function<void()>;
    virtual ~ILevelLoader() = default;

    virtual LevelID CurrentLevelID() const = 0;
    virtual bool IsBusy() const = 0;
    virtual bool IsLevelLoaded() const = 0;

    virtual void LoadLevel(LevelID level, Callback callback = {}) = 0;
    virtual void UnloadLevel(Callback callback = {}) = 0;
    virtual void TransitionLevel(LevelID level, Callback callback = {}) = 0;
    virtual void TransitionNextLevel(Callback callback = {}) = 0;
    virtual void ReloadLevel(Callback callback = {}) = 0;

    // Raised when an unload completes, also the unload half of a reload.
    virtual engine::Event<>& LevelUnloaded() = 0;

    // The level component that registered last, while its scene is loaded; null otherwise.
    virtual ILevel* CurrentLevel() const = 0;
};

} // namespace story
