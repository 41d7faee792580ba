#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <memory>

namespace engine {
class Node;
class StoreHealth;
}
namespace monetisation {
class TipsPanel;
}

namespace app {

// Tells the player, once, that progress is not being kept (no usable data
// folder, a failed write), as a toast once the loading cover is gone.
class StoreNotice : public engine::Component {
public:
    static constexpr float SHOW_SECONDS = 1.0f;

    // Scene data: the cover the toast waits for, and the toast.
    engine::Ref<engine::Node> m_cover;
    engine::Ref<monetisation::TipsPanel> m_toast;

    void Inject(const engine::Container& container) override;

protected:
    void Update() override;

private:
    std::shared_ptr<engine::StoreHealth> health;
};

} // namespace app
