#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <vector>

namespace engine {
class Engine;
}

namespace engine::render {

class Camera2D;

// The cameras of one engine that are active and enabled, in the order they
// were enabled. One lives in the persistent scene of each engine, made when
// the first camera is enabled.
class Cameras : public Component {
public:
    static Cameras& Of(Engine& engine);
    // The one of the given engine if it has been made.
    static Cameras* Find(const Engine& engine);

    // The first active and enabled camera marked main, else the first active camera, else null.
    Camera2D* Main();

    void Add(Camera2D& camera);
    void Remove(Camera2D& camera);

private:
    std::vector<Ref<Camera2D>> cameras_;
};

} // namespace engine::render
