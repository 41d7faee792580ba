#pragma once

#include "engine/core/Object.h"
#include "screens/ScreenReference.h"

#include <memory>
#include <string>

namespace engine {
class Engine;
class Node;
}

namespace screens {

class ObjectTemplate;
class Resources;

// A screen stored as an object template: loading creates it, at once, in the
// persistent scene, where scene changes leave it alone until it is unloaded.
class ScreenReferenceFromResource : public ScreenReference {
public:
    // The template is read from the game's resources; the screen is created in,
    // and destroyed from, the given engine's persistent scene.
    ScreenReferenceFromResource(engine::Engine& engine, std::shared_ptr<const Resources> resources, std::string screenID, std::string templatePath,
                                bool unloadOnHide = false)
        : ScreenReference(std::move(screenID), unloadOnHide), m_templatePath(std::move(templatePath)), host(&engine),
          resources(std::move(resources)) {}

    // The template's path in the game's resources.
    std::string m_templatePath;

    bool IsLoaded() override { return instance.IsAlive(); }
    // Calls back before it returns.
    void Load(Callback callback) override;
    // The object is destroyed at the end of the frame: unloading happens inside
    // the screen's own hide, which must not lose its object under it.
    void Unload() override;

    engine::Node* Instance() const { return instance.Get(); }

private:
    engine::Engine* host;
    std::shared_ptr<const Resources> resources;
    std::shared_ptr<const ObjectTemplate> loadedTemplate;
    engine::Ref<engine::Node> instance;
};

} // namespace screens
