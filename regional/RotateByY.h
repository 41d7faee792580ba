#pragma once

#include "engine/core/Component.h"

namespace regional {

// Turns its object steadily about the view axis.
class RotateByY : public engine::Component {
public:
    // Degrees per second of game time.
    float speed = -60;

protected:
    void Update() override;
};

} // namespace regional
