#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace screens {

// Scales its object to a set size when the scene asks.
class ChangeScale : public engine::Component {
public:
    engine::Vec3 m_scale{1, 1, 1};
    float m_time = 0;

    void Change();
};

} // namespace screens
