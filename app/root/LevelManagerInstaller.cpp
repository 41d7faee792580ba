/*
 * Registers the level, story, settings and analytics services with the container. The level
 * sequences are bound as an instance, the provider is built from them, the loader from the
 * library, and the level state from the loader.
 */
#include "app/root/LevelManagerInstaller.h"

#include "app/LevelState.h"
#include "app/UserSettings.h"
#include "monetisation/TorvaneAnalytics.h"
#include "platform/IAdvertisingPackage.h"
#include "story/LevelLoader.h"

namespace app {

void LevelManagerInstaller::InstallBindings(engine::Container& container) {
    BindDataSources(container);
    BindTorvane(container);
    container.BindInterfacesAndSelfTo<story::LevelProvider, story::ILibrary>().FromNew<story::LevelProvider::Sequences>().AsSingle();
    container.BindInterfacesAndSelfTo<story::LevelLoader, story::ILevelLoader, story::ILevelOwner>()
        .FromNew<story::ILibrary>()
        .AsCached();
    container.BindInterfacesAndSelfTo<LevelState, ILevelState, ILevelListener>().FromNew<story::ILevelLoader>().AsCached();
    container.BindInterfacesAndSelfTo<UserSettings, IUserSettings>().FromNew<engine::ISettingsStore>().AsCached();
}

void LevelManagerInstaller::BindTorvane(engine::Container& container) {
    // Takes the level state from the binding InstallBindings makes later, and the advertising
    // package and settings store from the scene binding in BuildMainScene.
    container.BindInterfacesAndSelfTo<monetisation::TorvaneAnalytics>()
        .FromNew<ILevelState, platform::IAdvertisingPackage, engine::ISettingsStore>()
        .AsCached()
        .NonLazy();
}

void LevelManagerInstaller::BindDataSources(engine::Container& container) {
    // Reads m_levelSequences at this moment, so the field must be filled before the installer
    // runs. BuildMainScene does that right after adding the component.
    container.Bind<story::LevelProvider::Sequences>().FromInstance(std::make_shared<story::LevelProvider::Sequences>(m_levelSequences));
}

} // namespace app
