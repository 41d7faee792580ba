#pragma once

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Engine;

enum class LoadSceneMode { Single, Additive };

// An asynchronous scene load or unload. It completes on a later frame than the
// one that started it; completion callbacks run in the order they were added.
class SceneOperation {
public:
    bool IsDone() const { return done_; }
    // The scene that was loaded (after a load completes) or is being unloaded.
    Scene* GetScene() const { return scene_.Get(); }
    // Runs at completion, or at once when the operation is already done.
    void OnCompleted(std::function<void()> callback);

private:
    friend class SceneManager;
    enum class Kind { Load, Unload };
    Kind kind_ = Kind::Load;
    int buildIndex_ = -1;
    LoadSceneMode mode_ = LoadSceneMode::Additive;
    std::int64_t startFrame_ = 0;
    bool done_ = false;
    Ref<Scene> scene_;
    std::vector<std::function<void()>> callbacks_;
};

using SceneBuilder = std::function<void(Scene&)>;

class SceneManager {
public:
    explicit SceneManager(Engine& engine);
    ~SceneManager();

    // The build list: scenes by index and name, each made by a builder.
    int AddToBuild(std::string name, SceneBuilder builder);
    int BuildCount() const { return static_cast<int>(build_.size()); }
    const std::string& BuildName(int buildIndex) const;
    int BuildIndexOf(std::string_view name) const; // -1 when not listed

    std::shared_ptr<SceneOperation> LoadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Additive);
    std::shared_ptr<SceneOperation> LoadSceneAsync(std::string_view name, LoadSceneMode mode = LoadSceneMode::Additive);
    std::shared_ptr<SceneOperation> UnloadSceneAsync(Scene& scene);

    // Loaded scenes in load order (the persistent scene is not counted).
    int SceneCount() const { return static_cast<int>(scenes_.size()); }
    Scene& GetSceneAt(int index) const;
    Scene* GetSceneByName(std::string_view name) const;
    Scene* GetSceneByBuildIndex(int buildIndex) const;
    Scene* ActiveScene() const;
    void SetActiveScene(Scene& scene);

    Scene& PersistentScene() { return *persistent_; }
    // Moves a root node to the persistent scene, where scene changes leave it alone.
    void DontDestroyOnLoad(Node& node);

    bool HasPendingOperations() const { return !pending_.empty(); }
    // Destroys every scene, the persistent one included (the end of a run).
    void DestroyAllScenes() { DestroyAll(); }

    Event<Scene&> SceneLoaded;
    Event<Scene&> SceneUnloaded;

private:
    friend class Engine;
    void ProcessPending(std::int64_t frame);
    void CompleteLoad(SceneOperation& op);
    void CompleteUnload(SceneOperation& op);
    void DestroyScene(Scene& scene);
    void DestroyAll();

    struct BuildEntry {
        std::string name;
        SceneBuilder builder;
    };
    Engine& engine_;
    std::vector<BuildEntry> build_;
    std::vector<std::shared_ptr<Scene>> scenes_;
    std::shared_ptr<Scene> persistent_;
    Ref<Scene> active_;
    std::deque<std::shared_ptr<SceneOperation>> pending_;
    int nextHandle_ = 1;
};

} // namespace engine
