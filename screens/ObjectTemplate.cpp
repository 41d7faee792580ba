#include "screens/ObjectTemplate.h"

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"

namespace screens {

engine::Node& ObjectTemplate::Instantiate(engine::Scene& scene) const {
    const auto slash = path_.find_last_of('/');
    engine::Node& root = scene.CreateNode(slash == std::string::npos ? path_ : path_.substr(slash + 1));
    if (!builder_) return root;
    try {
        builder_(root);
    } catch (...) {
        engine::Engine::Current().DestroyImmediate(root);
        throw;
    }
    return root;
}

} // namespace screens
