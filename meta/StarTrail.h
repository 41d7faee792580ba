#pragma once

#include "engine/core/Component.h"

namespace meta {

// The trail a dropping star leaves, drawn just behind the star.
class StarTrail : public engine::Component {
public:
    int m_sortingOrder = 0;
};

} // namespace meta
