#include "engine/assets/SceneFile.h"

#include "engine/core/Errors.h"

namespace engine {

void ComponentRegistry::Register(std::string type, Factory factory) {
    if (factories_.count(type)) throw InvalidOperationError("Component type '" + type + "' is registered twice");
    factories_.emplace(std::move(type), std::move(factory));
}

const ComponentRegistry::Factory* ComponentRegistry::Find(const std::string& type) const {
    auto it = factories_.find(type);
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
    if (!node) where.Fail("no object \"" + path + "\" in this scene");
    return *node;
}

void SceneFileContext::RunDeferred() {
    for (std::size_t i = 0; i < deferred_.size(); ++i) deferred_[i]();
    deferred_.clear();
}

namespace {

Vec3 ReadVec3(const JsonNode& node) {
    auto items = node.Items();
    if (items.size() < 2 || items.size() > 3) node.Fail("expected [x, y] or [x, y, z]");
    return {static_cast<float>(items[0].AsNumber()), static_cast<float>(items[1].AsNumber()),
            items.size() > 2 ? static_cast<float>(items[2].AsNumber()) : 0.0f};
}

void ReadObject(const JsonNode& object, Node& node, const ComponentRegistry& registry, SceneFileContext& context) {
    object.AllowOnly({"name", "active", "position", "rotation", "scale", "components", "children"});
    if (auto p = object.Find("position")) node.transform.localPosition = ReadVec3(*p);
    if (auto r = object.Find("rotation")) node.transform.localRotation = static_cast<float>(r->AsNumber());
    if (auto s = object.Find("scale")) node.transform.localScale = ReadVec3(*s);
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
    const JsonNode root = document.Root();
    root.AllowOnly({"objects", "comment"});
    SceneFileContext context(scene, contentRoot);
    for (const JsonNode& object : root["objects"].Items()) {
        Node& node = scene.CreateNode(object.String("name"));
        ReadObject(object, node, registry, context);
    }
    context.RunDeferred();
}

} // namespace engine
