#pragma once

#include "engine/core/Routine.h"

#include <functional>

namespace screens {

// The dim overlay: the shadow, a half-dark backdrop behind pop-ups, and the
// curtain, an opaque cover during scene changes. Each stays up while at least
// one caller that raised it has not lowered it. Callbacks may be empty.
class IDimScreen {
public:
    using Callback = std::function<void()>;

    virtual ~IDimScreen() = default;

    virtual void Shadow(bool active, Callback callback) = 0;
    virtual void Curtain(bool active, Callback callback) = 0;
    // The fade, when there is one, starts after `delay` seconds.
    virtual void Curtain(bool active, float delay, Callback callback) = 0;
    // Routines that end once the matching call has finished.
    virtual engine::Routine ShadowWait(bool active) = 0;
    virtual engine::Routine CurtainWait(bool active) = 0;

    void Shadow(bool active) { Shadow(active, Callback{}); }
    void Curtain(bool active) { Curtain(active, Callback{}); }
    void Curtain(bool active, float delay) { Curtain(active, delay, Callback{}); }
};

} // namespace screens
