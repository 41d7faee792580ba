#include "app/LevelManagerInstaller.h"

#include "story/LevelLoader.h"

namespace app {

void LevelManagerInstaller::InstallBindings(engine::Container& container) {
    BindDataSources(container);
    container.BindInterfacesAndSelfTo<story::LevelProvider, story::ILibrary>().FromNew<story::LevelProvider::Sequences>().AsSingle();
    container.BindInterfacesAndSelfTo<story::LevelLoader, story::ILevelLoader, story::ILevelOwner>()
        .FromNew<story::ILibrary>()
        .AsCached();
}

void LevelManagerInstaller::BindDataSources(engine::Container& container) {
    container.Bind<story::LevelProvider::Sequences>().FromInstance(std::make_shared<story::LevelProvider::Sequences>(m_levelSequences));
}

} // namespace app
