#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

#include <memory>

namespace app {
class ILevelState;
}
namespace engine {
class Node;
}

namespace screens {

// Switches the menu camera off while a level scene, which brings its own, is loaded.
class MainCameraSwitcher : public engine::Component {
public:
    engine::Ref<engine::Node> m_cameraObject;

    void Inject(const engine::Container& container) override;

protected:
    void Start() override;
    void OnDestroy() override { subscriptions.Clear(); }

private:
    void SetCameraActive(bool active);

    std::shared_ptr<app::ILevelState> levelState;
    engine::SubscriptionBag subscriptions;
};

} // namespace screens
