#pragma once

#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "engine/di/Container.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {

// Declares bindings into a container.
class IInstaller {
public:
    virtual ~IInstaller() = default;
    virtual void InstallBindings(Container& container) = 0;
};

// The composition root of a scene. When the scene is built it creates the
// container, binds what the scene configures, runs its installers, makes the
// container the engine's injector and creates the eager services; then the
// scene's components are injected.
class SceneContext : public Component, public ISceneContext {
public:
    void AddInstaller(IInstaller& installer) { installers_.push_back(Ref<IInstaller>(&installer)); }
    // Bindings the scene makes itself (scene objects bound by interface).
    void AddSceneBinding(std::function<void(Container&)> bind) { sceneBindings_.push_back(std::move(bind)); }

    void InstallContext(Scene& scene) override;
    std::shared_ptr<Container> GetContainer() const { return container_; }

protected:
    void OnDestroy() override;

private:
    std::vector<Ref<IInstaller>> installers_;
    std::vector<std::function<void(Container&)>> sceneBindings_;
    std::shared_ptr<Container> container_;
};

} // namespace engine
