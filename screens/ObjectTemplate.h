#pragma once

#include <functional>
#include <string>

namespace engine {
class Node;
class Scene;
} // namespace engine

namespace screens {

// A stored object made by the game's set-up code: creating it builds a fresh
// node tree, the way a scene builder builds a scene.
class ObjectTemplate {
public:
    // Fills the new root node: children and components, in creation order.
    using Builder = std::function<void(engine::Node& root)>;

    ObjectTemplate(std::string path, Builder builder) : path_(std::move(path)), builder_(std::move(builder)) {}

    const std::string& Path() const { return path_; }

    // Creates a root node named after the last part of the path and lets the
    // builder fill it. As in a scene, the components wake once the whole tree
    // is built, so a screen in the template has registered when this returns.
    // A builder that fails leaves nothing behind.
    engine::Node& Instantiate(engine::Scene& scene) const;

private:
    std::string path_;
    Builder builder_;
};

} // namespace screens
