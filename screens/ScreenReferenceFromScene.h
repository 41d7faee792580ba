#pragma once

#include "engine/core/Event.h"
#include "engine/core/Lifetime.h"
#include "screens/ScreenReference.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Engine;
class Scene;
}

namespace screens {

// A screen that lives in a scene of its own, loaded beside the others when the
// screen is first needed and unloaded again on request.
class ScreenReferenceFromScene : public ScreenReference {
public:
    // How long after its scene has loaded the screen is first used: the new
    // scene's objects have run their creation hooks and registered by then.
    static constexpr double SETTLE_SECONDS = 0.016;

    // The scene is loaded into, and unloaded from, the given engine.
    ScreenReferenceFromScene(engine::Engine& engine, std::string screenID, int sceneIndex, bool unloadOnHide = false)
        : ScreenReference(std::move(screenID), unloadOnHide), m_sceneIndex(sceneIndex), host(&engine) {}

    // The build index of the scene that holds the screen.
    int m_sceneIndex = 0;
    // When set, the scene is named in the build list by this name instead.
    std::string m_sceneName;

    int SceneIndex() const { return m_sceneIndex; }
    void SetSceneIndex(int index) { m_sceneIndex = index; }

    // Whether the scene is among the loaded scenes now.
    bool IsLoaded() override;
    // Loads the scene additively; calls back on the first frame at least
    // SETTLE_SECONDS of real time after the load has completed. A load asked
    // for while one is under way calls back with it instead of loading the
    // scene a second time.
    void Load(Callback callback) override;
    // Starts unloading the scene; nothing waits for it. Nothing happens when
    // the scene is not loaded.
    void Unload() override;

private:
    engine::Scene* FindLoadedScene() const;
    void Settle();

    engine::Engine* host;
    bool loading = false;
    std::vector<Callback> waiting;
    engine::Subscription settleWait;
    // The load completes on a later frame; by then this reference may be gone.
    engine::Lifetime lifetime;
};

} // namespace screens
