#pragma once

#include "engine/core/Node.h"
#include "engine/core/Object.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Engine;

// A loaded scene: a named set of root nodes. Scenes are loaded and unloaded
// through the SceneManager; the persistent scene holds objects that survive loads.
class Scene : public Object {
public:
    Scene(std::string name, int buildIndex, int handle, Engine& engine)
        : name_(std::move(name)), buildIndex_(buildIndex), handle_(handle), engine_(&engine) {}
    ~Scene() override;

    const std::string& Name() const { return name_; }
    int BuildIndex() const { return buildIndex_; }
    int Handle() const { return handle_; }
    bool IsLoaded() const { return loaded_; }
    // The engine that loaded this scene and runs its objects.
    Engine& GetEngine() const { return *engine_; }

    Node& CreateNode(std::string name);
    const std::vector<std::shared_ptr<Node>>& RootNodes() const { return roots_; }
    Node* FindNode(std::string_view path) const;

    template <class T>
    T* FindComponent(bool includeInactive = true) const {
        for (auto& root : roots_) {
            if (auto* t = root->GetComponentInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindComponents(bool includeInactive = true) const {
        std::vector<T*> out;
        for (auto& root : roots_) {
            for (auto* t : root->GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
        }
        return out;
    }

private:
    friend class Node;
    friend class SceneManager;
    friend class Engine;

    std::shared_ptr<Node> DetachRoot(Node* node);
    void AdoptRoot(std::shared_ptr<Node> node);

    std::string name_;
    int buildIndex_;
    int handle_;
    Engine* engine_;
    bool loaded_ = false;
    bool building_ = false;
    std::vector<std::shared_ptr<Node>> roots_;
};

// A component that sets up its scene's container before anything in the scene
// is injected (the composition root of a scene).
class ISceneContext {
public:
    virtual ~ISceneContext() = default;
    virtual void InstallContext(Scene& scene) = 0;
};

} // namespace engine
