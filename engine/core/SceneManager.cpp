/*
 * Queues scene loads and unloads and carries them out when ProcessPending is called with a later
 * frame. A load builds the scene through the engine, marks it loaded, finishes the build and then
 * raises SceneLoaded; an unload destroys the roots before SceneUnloaded is raised. Loaded scenes
 * are kept in load order in scenes_, while the persistent scene stands apart, so single loads and
 * unload requests do not touch it.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Errors.h"

#include <algorithm>

namespace engine {

void SceneOperation::OnCompleted(std::function<void()> callback) {
    if (!callback) return;
    // A callback added after completion runs at once, inside this call.
    if (done_) {
        callback();
        return;
    }
    callbacks_.push_back(std::move(callback));
}

SceneManager::SceneManager(Engine& engine)
    : engine_(engine), persistent_(std::make_shared<Scene>("DontDestroyOnLoad", -1, 0, engine)) {
    persistent_->loaded_ = true;
}

SceneManager::~SceneManager() = default;

int SceneManager::AddToBuild(std::string name, SceneBuilder builder) {
    // Names stay unique, so a lookup by name gives one build index.
    if (BuildIndexOf(name) >= 0) throw InvalidOperationError("Scene '" + name + "' is already in the build list");
    build_.push_back({std::move(name), std::move(builder)});
    return static_cast<int>(build_.size()) - 1;
}

const std::string& SceneManager::BuildName(int buildIndex) const {
    if (buildIndex < 0 || buildIndex >= BuildCount()) throw IndexOutOfRangeError(buildIndex, BuildCount());
    return build_[static_cast<std::size_t>(buildIndex)].name;
}

int SceneManager::BuildIndexOf(std::string_view name) const {
    for (std::size_t i = 0; i < build_.size(); ++i) {
        if (build_[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

std::shared_ptr<SceneOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    if (buildIndex < 0 || buildIndex >= BuildCount()) {
        throw InvalidOperationError("Scene with build index " + std::to_string(buildIndex) +
                                    " cannot be loaded because it is not in the build list");
    }
    auto op = std::make_shared<SceneOperation>();
    op->kind_ = SceneOperation::Kind::Load;
    op->buildIndex_ = buildIndex;
    op->mode_ = mode;
    op->startFrame_ = engine_.Time().frame;
    pending_.push_back(op);
    return op;
}

std::shared_ptr<SceneOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    const int index = BuildIndexOf(name);
    if (index < 0) {
        throw InvalidOperationError("Scene '" + std::string(name) + "' cannot be loaded because it is not in the build list");
    }
    return LoadSceneAsync(index, mode);
}

std::shared_ptr<SceneOperation> SceneManager::UnloadSceneAsync(Scene& scene) {
    if (&scene == persistent_.get() || !scene.loaded_ || scene.IsDestroyed()) {
        throw InvalidOperationError("Scene '" + scene.Name() + "' cannot be unloaded because it is not loaded");
    }
    // The scene stays loaded until its queued unload runs, so the loaded_ check above would not
    // catch a second request.
    for (auto& op : pending_) {
        if (op->kind_ == SceneOperation::Kind::Unload && op->scene_.RawUnchecked() == &scene) {
            throw InvalidOperationError("Scene '" + scene.Name() + "' is already being unloaded");
        }
    }
    auto op = std::make_shared<SceneOperation>();
    op->kind_ = SceneOperation::Kind::Unload;
    op->buildIndex_ = scene.BuildIndex();
    op->scene_ = Ref<Scene>(&scene);
    op->startFrame_ = engine_.Time().frame;
    pending_.push_back(op);
    return op;
}

Scene& SceneManager::GetSceneAt(int index) const {
    if (index < 0 || index >= SceneCount()) throw IndexOutOfRangeError(index, SceneCount());
    return *scenes_[static_cast<std::size_t>(index)];
}

Scene* SceneManager::GetSceneByName(std::string_view name) const {
    // The same build entry can be loaded more than once; the scene loaded first is returned.
    for (auto& s : scenes_) {
        if (s->Name() == name) return s.get();
    }
    return nullptr;
}

Scene* SceneManager::GetSceneByBuildIndex(int buildIndex) const {
    for (auto& s : scenes_) {
        if (s->BuildIndex() == buildIndex) return s.get();
    }
    return nullptr;
}

Scene* SceneManager::ActiveScene() const {
    // Once the chosen scene is destroyed the Ref reads as null, and the oldest scene in the list
    // takes over.
    if (auto* s = active_.Get()) return s;
    return scenes_.empty() ? nullptr : scenes_.front().get();
}

void SceneManager::SetActiveScene(Scene& scene) {
    if (!scene.loaded_) throw InvalidOperationError("Scene '" + scene.Name() + "' is not loaded");
    active_ = Ref<Scene>(&scene);
}

void SceneManager::DontDestroyOnLoad(Node& node) {
    if (node.Parent()) throw InvalidOperationError("Only root nodes survive scene loads");
    Scene* from = node.GetScene();
    if (from == persistent_.get()) return;
    // Detaching hands over ownership, which keeps the node alive until the persistent scene adopts
    // it.
    std::shared_ptr<Node> owned = from ? from->DetachRoot(&node) : nullptr;
    if (!owned) throw InvalidOperationError("Node '" + node.Name() + "' is not a root of a loaded scene");
    persistent_->AdoptRoot(std::move(owned));
}

void SceneManager::ProcessPending(std::int64_t frame) {
    // Operations run in request order. One requested in frame 10 is left alone by
    // ProcessPending(10) and completed by ProcessPending(11).
    while (!pending_.empty() && pending_.front()->startFrame_ < frame) {
        auto op = pending_.front();
        // Removed before the work starts, so an operation that throws is not tried again.
        pending_.pop_front();
        if (op->kind_ == SceneOperation::Kind::Load) CompleteLoad(*op);
        else CompleteUnload(*op);
        // Set before the callbacks run, so one that registers another on this operation has it
        // called immediately.
        op->done_ = true;
        auto callbacks = std::move(op->callbacks_);
        op->callbacks_.clear();
        for (auto& cb : callbacks) cb();
    }
}

void SceneManager::CompleteLoad(SceneOperation& op) {
    if (op.mode_ == LoadSceneMode::Single) {
        // Iterates over a copy because DestroyScene erases from scenes_.
        auto loaded = scenes_;
        for (auto& s : loaded) DestroyScene(*s);
    }
    const auto& entry = build_[static_cast<std::size_t>(op.buildIndex_)];
    auto scene = std::make_shared<Scene>(entry.name, op.buildIndex_, nextHandle_++, engine_);
    // Listed before it is built, so code run by the builder can already find it by name or index.
    scenes_.push_back(scene);
    scene->building_ = true;
    std::vector<Component*> built;
    try {
        built = engine_.RunBuilder(*scene, entry.builder);
    } catch (...) {
        scene->building_ = false;
        // loaded_ is still false here, so the half-built scene is removed without SceneUnloaded
        // being raised. After a Single load the previous scenes are already gone.
        DestroyScene(*scene);
        throw;
    }
    scene->building_ = false;
    // Set before FinishBuild, so code run from there can already make this scene active.
    scene->loaded_ = true;
    op.scene_ = Ref<Scene>(scene.get());
    engine_.FinishBuild(*scene, built);
    SceneLoaded.Raise(*scene);
}

void SceneManager::CompleteUnload(SceneOperation& op) {
    // Null when the scene went away first, for example through a Single load queued earlier; the
    // operation then still completes normally.
    Scene* scene = op.scene_.Get();
    if (scene) DestroyScene(*scene);
}

void SceneManager::DestroyScene(Scene& scene) {
    auto it = std::find_if(scenes_.begin(), scenes_.end(), [&scene](auto& s) { return s.get() == &scene; });
    // Keeps the scene alive past its removal from the list, as it is still used below.
    std::shared_ptr<Scene> keep = it != scenes_.end() ? *it : nullptr;
    // Works on a copy, because destroying a node may change the scene's root list.
    auto roots = scene.roots_;
    for (auto& root : roots) engine_.DestroyNow(*root);
    scene.roots_.clear();
    const bool wasLoaded = scene.loaded_;
    scene.loaded_ = false;
    if (it != scenes_.end()) {
        // The list may have changed while objects were destroyed.
        scenes_.erase(std::remove(scenes_.begin(), scenes_.end(), keep), scenes_.end());
    }
    // Raised before MarkDestroyed, so handlers can still reach the scene through a Ref, though its
    // roots are gone.
    if (wasLoaded) SceneUnloaded.Raise(scene);
    scene.MarkDestroyed();
}

void SceneManager::DestroyAll() {
    auto loaded = scenes_;
    // Newest first: scenes loaded as 1, 2, 3 go as 3, 2, 1, and the persistent roots follow last.
    // Operations still queued are dropped without running their callbacks.
    for (auto it = loaded.rbegin(); it != loaded.rend(); ++it) DestroyScene(**it);
    auto roots = persistent_->roots_;
    for (auto& root : roots) engine_.DestroyNow(*root);
    persistent_->roots_.clear();
    pending_.clear();
}

} // namespace engine
