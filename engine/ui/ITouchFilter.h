#pragma once

#include "engine/core/Math.h"

namespace engine::ui {

// A component that narrows where a graphic on its node (or below it) can be
// touched, e.g. to the opaque pixels of a picture or to a circle.
class ITouchFilter {
public:
    virtual ~ITouchFilter() = default;
    virtual bool IsTouchValid(Vec2 screenPoint) const = 0;
};

} // namespace engine::ui
