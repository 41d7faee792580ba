/*
 * Builds a scene's nodes and components from a JSON document, using the factories and asset
 * readers held in a ComponentRegistry. Build reads the named assets first, then makes each object
 * tree through ReadObject, and last runs the steps that factories deferred. One SceneFileContext
 * is shared by the whole build and carries the assets and deferred steps between these stages.
 * Registration has to be done before Build, because an unregistered asset kind or component type
 * is a fault in the file.
 */
#include "engine/assets/SceneFile.h"

#include "engine/core/Errors.h"

namespace engine {

void ComponentRegistry::Register(std::string type, Factory factory) {
    // Checked first because emplace on an existing key would silently keep the old factory.
    if (factories_.count(type)) throw InvalidOperationError("Component type '" + type + "' is registered twice");
    factories_.emplace(std::move(type), std::move(factory));
}

const ComponentRegistry::Factory* ComponentRegistry::Find(const std::string& type) const {
    auto it = factories_.find(type);
    // std::map keeps its elements in place, so the pointer stays valid while more types are
    // registered.
    return it == factories_.end() ? nullptr : &it->second;
}

std::vector<std::string> ComponentRegistry::Types() const {
    std::vector<std::string> out;
    for (auto& [name, f] : factories_) out.push_back(name);
    return out;
}

Node& SceneFileContext::ResolveNode(const JsonNode& where) const {
    const std::string path = where.AsString();
    Node* node = scene_.FindNode(path);
    // The fault is placed at the JSON string that holds the path, so the author of the file sees
    // which reference is broken.
    if (!node) where.Fail("no object \"" + path + "\" in this scene");
    return *node;
}

void ComponentRegistry::RegisterAssetKind(std::string kind, AssetReader reader) {
    // The kinds sit in a vector to keep their registration order, so duplicates are looked for by
    // hand.
    for (auto& [name, r] : assetKinds_) {
        if (name == kind) throw InvalidOperationError("Asset kind '" + kind + "' is registered twice");
    }
    assetKinds_.emplace_back(std::move(kind), std::move(reader));
}

std::vector<std::string> SceneFileContext::AssetNames(const std::string& kind) const {
    std::vector<std::string> out;
    auto it = assets_.find(kind);
    if (it != assets_.end()) {
        for (auto& [name, asset] : it->second) out.push_back(name);
    }
    return out;
}

void SceneFileContext::RunDeferred() {
    for (std::size_t i = 0; i < deferred_.size(); ++i) deferred_[i]();
    deferred_.clear();
}

namespace {

void ReadObject(const JsonNode& object, Node& node, const ComponentRegistry& registry, SceneFileContext& context) {
    object.AllowOnly({"name", "active", "position", "rotation", "scale", "components", "children"});
    if (auto p = object.Find("position")) node.transform.localPosition = p->AsVec3();
    if (auto r = object.Find("rotation")) node.transform.localRotation = static_cast<float>(r->AsNumber());
    if (auto s = object.Find("scale")) node.transform.localScale = s->AsVec3();
    // Children come before this object's own components, so a factory can already reach the
    // finished subtree below its node. Objects later in the file do not exist yet; references to
    // them have to wait in Defer.
    if (auto children = object.Find("children")) {
        for (const JsonNode& child : children->Items()) {
            Node& childNode = node.CreateChild(child.String("name"));
            ReadObject(child, childNode, registry, context);
        }
    }
    if (auto components = object.Find("components")) {
        for (const JsonNode& component : components->Items()) {
            const JsonNode typeNode = component["type"];
            const std::string type = typeNode.AsString();
            const auto* factory = registry.Find(type);
            if (!factory) typeNode.Fail("unknown component type \"" + type + "\"");
            (*factory)(node, component, context);
        }
    }
    // Activation last, so components of an inactive object are made but stay asleep.
    if (!object.Bool("active", true)) node.SetActive(false);
}

} // namespace

void SceneFile::Build(Scene& scene, const std::filesystem::path& file, const std::filesystem::path& contentRoot,
                      const ComponentRegistry& registry) {
    Build(scene, *JsonDocument::Load(file), contentRoot, registry);
}

void SceneFile::Build(Scene& scene, const JsonDocument& document, const std::filesystem::path& contentRoot,
                      const ComponentRegistry& registry) {
    // Root calls shared_from_this, so the document must be owned by a shared_ptr, as those from
    // Load and Parse are; otherwise std::bad_weak_ptr is thrown.
    const JsonNode root = document.Root();
    root.AllowOnly({"assets", "objects", "comment"});
    SceneFileContext context(scene, contentRoot);
    if (auto assets = root.Find("assets")) {
        // The kinds are all checked before a reader runs, so an unknown kind fails before any
        // asset is read.
        for (const auto& [kind, node] : assets->Members()) {
            bool known = false;
            for (const auto& [k, reader] : registry.AssetKinds()) known = known || k == kind;
            if (!known) node.Fail("unknown asset kind \"" + kind + "\"");
        }
        // Walks the registry and not the file, since Members gives name order while readers depend
        // on registration order. Kinds the file leaves out are skipped.
        for (const auto& [kind, reader] : registry.AssetKinds()) {
            if (auto node = assets->Find(kind)) reader(*node, context);
        }
    }
    for (const JsonNode& object : root["objects"].Items()) {
        Node& node = scene.CreateNode(object.String("name"));
        ReadObject(object, node, registry, context);
    }
    // Runs while the context is still alive and after the last object is made, so ResolveNode can
    // find objects from anywhere in the file.
    context.RunDeferred();
}

} // namespace engine
