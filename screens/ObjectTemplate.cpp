#include "screens/ObjectTemplate.h"

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"

namespace screens {

engine::Node& ObjectTemplate::Instantiate(engine::Scene& scene) const {
    auto& engine = scene.GetEngine();
    // Built under an inactive holder, so that, as in a scene, every field is
    // set before the first component wakes.
    engine::Node& holder = scene.CreateNode("Building");
    holder.SetActive(false);
    const auto slash = path_.find_last_of('/');
    engine::Node& root = holder.CreateChild(slash == std::string::npos ? path_ : path_.substr(slash + 1));
    try {
        if (builder_) builder_(root);
    } catch (...) {
        engine.DestroyImmediate(holder);
        throw;
    }
    root.SetParent(nullptr);
    engine.DestroyImmediate(holder);
    return root;
}

} // namespace screens
