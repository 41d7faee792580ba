#pragma once

#include "engine/assets/JsonDocument.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {

class SceneFileContext;

// Makes the components a scene file names by their "type".
class ComponentRegistry {
public:
    using Factory = std::function<void(Node& node, const JsonNode& params, SceneFileContext& context)>;

    void Register(std::string type, Factory factory);
    const Factory* Find(const std::string& type) const;
    std::vector<std::string> Types() const;

private:
    std::map<std::string, Factory, std::less<>> factories_;
};

// What a component factory can use while its scene is read: the content
// folder, and references to other objects of the scene, resolved once every
// object exists.
class SceneFileContext {
public:
    SceneFileContext(Scene& scene, std::filesystem::path contentRoot) : scene_(scene), contentRoot_(std::move(contentRoot)) {}

    Scene& GetScene() const { return scene_; }
    const std::filesystem::path& ContentRoot() const { return contentRoot_; }
    // Runs after all objects of the file were made, in the order added.
    void Defer(std::function<void()> step) { deferred_.push_back(std::move(step)); }
    // The object at a path of names from the scene root ("Stage/Hero"); a missing one fails at `where`.
    Node& ResolveNode(const JsonNode& where) const;

    void RunDeferred();

private:
    Scene& scene_;
    std::filesystem::path contentRoot_;
    std::vector<std::function<void()>> deferred_;
};

// A scene described by a JSON file:
//   { "objects": [ { "name": "Stage", "active": true, "position": [x, y, z], "rotation": deg,
//                    "scale": [x, y, z], "components": [ { "type": "...", ... } ],
//                    "children": [ ... ] } ] }
class SceneFile {
public:
    static void Build(Scene& scene, const std::filesystem::path& file, const std::filesystem::path& contentRoot,
                      const ComponentRegistry& registry);
    static void Build(Scene& scene, const JsonDocument& document, const std::filesystem::path& contentRoot,
                      const ComponentRegistry& registry);
};

} // namespace engine
