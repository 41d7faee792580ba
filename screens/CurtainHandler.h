#pragma once

#include "engine/core/Component.h"

#include <memory>

namespace screens {

class IDimScreen;

// Lets scene data raise and lower the curtain.
class CurtainHandler : public engine::Component {
public:
    void Inject(const engine::Container& container) override;

    void SetCurtain(bool state);

private:
    engine::Ref<IDimScreen> screenDimmer;
};

} // namespace screens
