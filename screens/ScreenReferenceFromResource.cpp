#include "screens/ScreenReferenceFromResource.h"

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "screens/Resources.h"

namespace screens {

void ScreenReferenceFromResource::Load(Callback callback) {
    auto asset = resources->Load(m_templatePath);
    auto& scenes = host->Scenes();
    // Built straight into the persistent scene, so it survives scene changes from its creation on.
    engine::Node& node = asset->Instantiate(scenes.PersistentScene());
    loadedTemplate = std::move(asset);
    instance = engine::Ref<engine::Node>(&node);
    if (callback) callback();
}

void ScreenReferenceFromResource::Unload() {
    Resources::UnloadAsset(loadedTemplate);
    if (auto* node = instance.Get()) host->Destroy(*node);
    instance.Reset();
}

} // namespace screens
