#pragma once

#include "engine/core/Component.h"

namespace screens {

// Plays the game four times faster while at least one caller asks for it.
class FastForward : public engine::Component {
public:
    static constexpr float FAST_TIME_SCALE = 4.0f;

    void Faster();
    void Slower();

    int Requests() const { return requests; }

private:
    int requests = 0;
};

} // namespace screens
