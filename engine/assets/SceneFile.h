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

// Makes the components a scene file names by their "type", and reads the
// kinds of named assets its "assets" section may hold.
class ComponentRegistry {
public:
    using Factory = std::function<void(Node& node, const JsonNode& params, SceneFileContext& context)>;
    // Reads every asset of one kind (the members of "assets/<kind>") into the context.
    using AssetReader = std::function<void(const JsonNode& assets, SceneFileContext& context)>;

    void Register(std::string type, Factory factory);
    const Factory* Find(const std::string& type) const;
    std::vector<std::string> Types() const;

    // Kinds are read in the order they were registered, so later kinds may use earlier ones.
    void RegisterAssetKind(std::string kind, AssetReader reader);
    const std::vector<std::pair<std::string, AssetReader>>& AssetKinds() const { return assetKinds_; }

private:
    std::map<std::string, Factory, std::less<>> factories_;
    std::vector<std::pair<std::string, AssetReader>> assetKinds_;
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

    // Named assets of the file, by kind.
    template <class T>
    void AddAsset(const std::string& kind, const JsonNode& where, const std::string& name, std::shared_ptr<T> asset) {
        auto& table = assets_[kind];
        if (table.count(name)) where.Fail("a second " + kind + " asset named \"" + name + "\"");
        table[name] = std::static_pointer_cast<void>(std::const_pointer_cast<std::remove_const_t<T>>(asset));
    }
    // The asset named by `where` (a string); a missing one fails there.
    template <class T>
    std::shared_ptr<T> Asset(const std::string& kind, const JsonNode& where) const {
        const std::string name = where.AsString();
        auto kindIt = assets_.find(kind);
        if (kindIt != assets_.end()) {
            auto it = kindIt->second.find(name);
            if (it != kindIt->second.end()) return std::static_pointer_cast<T>(it->second);
        }
        where.Fail("no " + kind + " asset \"" + name + "\" in this scene");
    }
    template <class T>
    std::shared_ptr<T> FindAsset(const std::string& kind, const std::string& name) const {
        auto kindIt = assets_.find(kind);
        if (kindIt == assets_.end()) return nullptr;
        auto it = kindIt->second.find(name);
        return it == kindIt->second.end() ? nullptr : std::static_pointer_cast<T>(it->second);
    }
    std::vector<std::string> AssetNames(const std::string& kind) const;

private:
    Scene& scene_;
    std::filesystem::path contentRoot_;
    std::vector<std::function<void()>> deferred_;
    std::map<std::string, std::map<std::string, std::shared_ptr<void>>> assets_;
};

// A scene described by a JSON file:
//   { "assets": { "<kind>": { "<name>": ... } },
//     "objects": [ { "name": "Stage", "active": true, "position": [x, y, z], "rotation": deg,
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
