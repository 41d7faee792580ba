#pragma once

#include "engine/core/Engine.h"
#include "engine/di/Container.h"
#include "screens/ScreenManager.h"

#include <memory>

// The screen manager of a test game, bound in a container that the engine
// uses to inject every component it creates (screens register with it).
struct TestScreens {
    std::shared_ptr<screens::ScreenManager> manager = std::make_shared<screens::ScreenManager>();
    std::shared_ptr<engine::Container> container = std::make_shared<engine::Container>();

    explicit TestScreens(engine::Engine& engine) {
        container->Bind<screens::ScreenManager>().FromInstance(manager);
        engine.SetInjector(container);
    }
    screens::ScreenManager* operator->() const { return manager.get(); }
    screens::ScreenManager& operator*() const { return *manager; }
};
