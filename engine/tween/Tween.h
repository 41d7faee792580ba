#pragma once

#include "engine/tween/TweenOptions.h"

namespace engine::tween {

// A handle to a running tween; copies name the same tween. An empty handle
// (default) accepts every call and does nothing.
class Tween : public TweenOptions<Tween> {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<TweenCore> core) : TweenOptions(std::move(core)) {}
};

} // namespace engine::tween
