#pragma once

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

#include <cstdint>
#include <vector>

namespace engine {

// The components of type T on active nodes of an engine's loaded scenes, in
// scene and tree order (Scene::FindComponents without inactive ones), for a
// reader that asks again and again. The list is found again only when the
// node trees change: making, moving, activating or destroying a node and
// adding or destroying a component all count as changes
// (Engine::HierarchyVersion), so between two changes the list is exact.
template <class T>
class ActiveComponents {
public:
    const std::vector<T*>& In(Engine& engine) {
        const std::uint64_t version = engine.HierarchyVersion();
        if (engine_ == &engine && version_ == version) return list_;
        engine_ = &engine;
        version_ = version;
        list_.clear();
        auto& scenes = engine.Scenes();
        for (int i = 0; i < scenes.SceneCount(); ++i) {
            for (auto* t : scenes.GetSceneAt(i).FindComponents<T>(false)) list_.push_back(t);
        }
        return list_;
    }

private:
    const Engine* engine_ = nullptr;
    std::uint64_t version_ = 0;
    std::vector<T*> list_;
};

} // namespace engine
