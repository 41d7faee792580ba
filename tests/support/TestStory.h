#pragma once

#include "engine/di/Container.h"
#include "engine/store/MemorySettingsStore.h"
#include "platform/RecordingAdvertisingPackage.h"
#include "platform/RecordingHaptics.h"
#include "progress/LevelState.h"
#include "progress/UserSettings.h"
#include "story/LevelLoader.h"
#include "story/LevelProvider.h"

#include <memory>

// A story of `levels` levels that all play build scene 1, bound in a test's
// container as the game binds it: the settings store and the user settings,
// the advertising package, recorded haptics, the level library, its loader
// and the level state. The loader loads into `scenes`; it and the state are
// handed back to drive.
struct TestStory {
    std::shared_ptr<story::LevelLoader> loader;
    std::shared_ptr<app::LevelState> state;

    static TestStory Bind(engine::Container& c, engine::SceneManager& scenes, int levels, const std::shared_ptr<engine::MemorySettingsStore>& store,
                          const std::shared_ptr<platform::RecordingAdvertisingPackage>& package) {
        auto sequence = std::make_shared<story::LevelSequence>();
        for (int i = 0; i < levels; ++i) sequence->m_levels.push_back(std::make_shared<story::LevelDescription>(1));
        auto library = std::make_shared<story::LevelProvider>(story::LevelProvider::Sequences{sequence});
        TestStory out;
        out.loader = std::make_shared<story::LevelLoader>(library, scenes);
        out.state = std::make_shared<app::LevelState>(out.loader);

        c.Bind<engine::ISettingsStore>().FromInstance(store);
        c.Bind<platform::IAdvertisingPackage>().FromInstance(package);
        c.Bind<platform::IHaptics>().FromInstance(std::make_shared<platform::RecordingHaptics>());
        c.Bind<app::IUserSettings>().FromInstance(std::make_shared<app::UserSettings>(store));
        c.Bind<story::ILibrary>().FromInstance(library);
        c.BindInterfacesAndSelfTo<story::LevelLoader, story::ILevelLoader, story::ILevelOwner>().FromInstance(out.loader);
        c.BindInterfacesAndSelfTo<app::LevelState, app::ILevelState, app::ILevelListener>().FromInstance(out.state);
        return out;
    }
};
