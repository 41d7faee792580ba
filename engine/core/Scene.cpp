/*
 * Keeps a scene's list of root nodes and looks nodes up by path. Each change to the list is
 * reported to the engine, and DetachRoot followed by AdoptRoot moves a root between scenes without
 * destroying it.
 */
#include "engine/core/Scene.h"

#include "engine/core/Engine.h"

#include <algorithm>

namespace engine {

Scene::~Scene() = default;

Node& Scene::CreateNode(std::string name) {
    auto node = std::make_shared<Node>(std::move(name), this);
    Node& ref = *node;
    engine_->NoteHierarchyChange();
    roots_.push_back(std::move(node));
    return ref;
}

Node* Scene::FindNode(std::string_view path) const {
    auto slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    for (auto& root : roots_) {
        if (root->IsDestroyed() || root->Name() != first) continue;
        if (slash == std::string_view::npos) return root.get();
        // Root names may repeat: for "A/B", a first root "A" without "B" does not end the search.
        if (auto* found = root->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

std::shared_ptr<Node> Scene::DetachRoot(Node* node) {
    auto it = std::find_if(roots_.begin(), roots_.end(), [node](auto& r) { return r.get() == node; });
    // Null tells the caller that the node is no root here.
    if (it == roots_.end()) return nullptr;
    auto owned = std::move(*it);
    roots_.erase(it);
    engine_->NoteHierarchyChange();
    return owned;
}

void Scene::AdoptRoot(std::shared_ptr<Node> node) {
    node->SetSceneRecursive(this);
    roots_.push_back(std::move(node));
    engine_->NoteHierarchyChange();
}

} // namespace engine
