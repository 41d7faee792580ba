/*
 * Loads a scene additively and releases the waiting callbacks in two stages: the load completes,
 * then Settle watches the engine's Input phase. The loading flag spans both stages, so calls to
 * Load made meanwhile join the list. A scene name takes precedence over the index.
 */
#include "screens/ScreenReferenceFromScene.h"

#include "engine/core/Engine.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Scene.h"

namespace screens {

engine::Scene* ScreenReferenceFromScene::FindLoadedScene() const {
    auto& scenes = host->Scenes();
    return m_sceneName.empty() ? scenes.GetSceneByBuildIndex(m_sceneIndex) : scenes.GetSceneByName(m_sceneName);
}

bool ScreenReferenceFromScene::IsLoaded() {
    const engine::Scene* scene = FindLoadedScene();
    return scene && scene->IsLoaded();
}

void ScreenReferenceFromScene::Load(Callback callback) {
    if (loading) {
        waiting.push_back(std::move(callback));
        return;
    }
    auto& scenes = host->Scenes();
    auto operation = m_sceneName.empty() ? scenes.LoadSceneAsync(m_sceneIndex, engine::LoadSceneMode::Additive)
                                         : scenes.LoadSceneAsync(m_sceneName, engine::LoadSceneMode::Additive);
    loading = true;
    waiting.push_back(std::move(callback));
    operation->OnCompleted(engine::BindTo(lifetime, [this] { Settle(); }));
}

void ScreenReferenceFromScene::Settle() {
    auto& engine = *host;
    const std::int64_t loadedFrame = engine.Time().frame;
    const engine::Ticks deadline = engine.Time().realTime + engine::SecondsToTicks(SETTLE_SECONDS);
    // Real time, so that a paused game still gets its screen.
    settleWait = engine.Phase(engine::FramePhase::Input).Subscribe([this, loadedFrame, deadline](const engine::FrameTime& now) {
        // Both a later frame and the deadline are required. A load completed in frame 10 at 5.000
        // s calls back from frame 11 on, once real time reaches 5.016 s.
        if (now.frame <= loadedFrame || now.realTime < deadline) return;
        settleWait.Reset();
        loading = false;
        // The flag is cleared and the list moved out before the calls, so a callback that calls
        // Load starts a new load without changing the list being walked.
        auto callbacks = std::move(waiting);
        waiting.clear();
        for (auto& callback : callbacks) {
            if (callback) callback();
        }
    });
}

void ScreenReferenceFromScene::Unload() {
    engine::Scene* scene = FindLoadedScene();
    if (!scene || !scene->IsLoaded()) return;
    host->Scenes().UnloadSceneAsync(*scene);
}

} // namespace screens
