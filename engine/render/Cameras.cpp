/*
 * Keeps a list of cameras in the order they were added and picks the main one on request.
 */
#include "engine/render/Cameras.h"

#include "engine/core/Engine.h"
#include "engine/render/Camera2D.h"

#include <algorithm>

namespace engine::render {

Cameras& Cameras::Of(Engine& engine) { return engine.HostSystem<Cameras>("Cameras"); }

Cameras* Cameras::Find(const Engine& engine) { return engine.FindHostSystem<Cameras>(); }

Camera2D* Cameras::Main() {
    // The list holds Refs, so entries whose camera is gone are dropped first; the loop below can
    // then use each pointer without a null check.
    cameras_.erase(std::remove_if(cameras_.begin(), cameras_.end(), [](auto& c) { return !c.Get(); }), cameras_.end());
    Camera2D* first = nullptr;
    for (auto& ref : cameras_) {
        Camera2D* camera = ref.Get();
        if (!camera->IsActiveAndEnabled()) continue;
        if (camera->IsMain()) return camera;
        // Only a fallback, since a later camera marked main still wins.
        if (!first) first = camera;
    }
    return first;
}

void Cameras::Add(Camera2D& camera) {
    Ref<Camera2D> ref(&camera);
    // Adding a listed camera again keeps its earlier place, which matters because Main prefers
    // earlier entries.
    if (std::find(cameras_.begin(), cameras_.end(), ref) == cameras_.end()) cameras_.push_back(ref);
}

void Cameras::Remove(Camera2D& camera) {
    Ref<Camera2D> ref(&camera);
    cameras_.erase(std::remove(cameras_.begin(), cameras_.end(), ref), cameras_.end());
}

} // namespace engine::render
