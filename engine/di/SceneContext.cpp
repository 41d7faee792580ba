/*
 * Builds a scene's container once, makes it the engine's injector and withdraws it on destruction.
 */
#include "engine/di/SceneContext.h"

#include "engine/core/Engine.h"

namespace engine {

void SceneContext::InstallContext(Scene&) {
    if (container_) return;
    container_ = std::make_shared<Container>();
    for (auto& bind : sceneBindings_) bind(*container_);
    for (auto& installer : installers_) {
        if (auto* i = installer.Get()) i->InstallBindings(*container_);
    }
    GetEngine().SetInjector(container_);
    container_->Start();
}

void SceneContext::OnDestroy() {
    auto& engine = GetEngine();
    // Another container may have become the injector since; that one has to stay.
    if (engine.Injector() == container_) engine.SetInjector({});
}

} // namespace engine
