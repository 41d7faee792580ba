/*
 * Declares the panel's component, whose methods take no arguments. The node it shows is a
 * reference set in the scene and may be empty, in which case Display and Hide do nothing.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <memory>

namespace engine {
class Node;
}
namespace platform {
class IRegionalSdk;
}

namespace monetisation {
class RegionalEdition;
}

namespace regional {

// The service panel of test builds.
class GMPanel : public engine::Component {
public:
    // Scene data.
    engine::Ref<engine::Node> panel;

    void Inject(const engine::Container& container) override;

    void Display();
    void Hide();
    void RemoveAds();
    void Buy10000Coins() {}

private:
    std::shared_ptr<platform::IRegionalSdk> sdk;
    std::shared_ptr<monetisation::RegionalEdition> regional;
};

} // namespace regional
