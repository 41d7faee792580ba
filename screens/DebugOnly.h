#pragma once

#include "engine/core/Component.h"

namespace screens {

// Marks an object that only development builds show: it switches itself off.
class DebugOnly : public engine::Component {
protected:
    void Awake() override;
};

} // namespace screens
