/*
 * Fills the main scene's container with the services behind levels, progress, painting, timers,
 * gifts and analytics. Data from the component's fields is bound first, and the services then ask
 * the container for each other, mostly by interface. The settings store, the progress tracker and
 * the advertising package are not bound here: the main scene adds them through a scene binding,
 * and these services depend on them.
 */
#include "app/LevelManagerInstaller.h"

#include "coloring/Book.h"
#include "app/UpgradeScript.h"
#include "engine/core/Engine.h"
#include "rewards/DailyGiftsManager.h"
#include "rewards/DailyGiftsStarter.h"
#include "rewards/TimerManager.h"

#include "progress/LevelState.h"
#include "progress/UserSettings.h"
#include "monetisation/TorvaneAds.h"
#include "painting/Painter.h"
#include "monetisation/TorvaneAnalytics.h"
#include "platform/IAdvertisingPackage.h"
#include "story/LevelLoader.h"

namespace app {

void LevelManagerInstaller::InstallBindings(engine::Container& container) {
    BindDataSources(container);
    BindPainter(container);
    BindTorvane(container);
    BindUpgrader(container);
    container.BindInterfacesAndSelfTo<story::LevelProvider, story::ILibrary>().FromNew<story::LevelProvider::Sequences>().AsSingle();
    // A factory is used because the scene loader comes from the engine, not from the container.
    // The lambda holds a reference to the engine, which must still exist whenever the factory
    // runs.
    container.BindInterfacesAndSelfTo<story::LevelLoader, story::ILevelLoader, story::ILevelOwner>()
        .FromFactory([&host = GetEngine()](const engine::Container& c) {
            return std::make_shared<story::LevelLoader>(c.Resolve<story::ILibrary>(), host.Scenes());
        })
        .AsCached();
    container.BindInterfacesAndSelfTo<LevelState, ILevelState, ILevelListener>().FromNew<story::ILevelLoader>().AsCached();
    container.BindInterfacesAndSelfTo<UserSettings, IUserSettings>().FromNew<engine::ISettingsStore>().AsCached();
    container.BindInterfacesAndSelfTo<rewards::TimerManager, rewards::ITimerTracker>()
        .FromFactory([&host = GetEngine()](const engine::Container& c) {
            return std::make_shared<rewards::TimerManager>(c.Resolve<engine::ISettingsStore>(), host);
        })
        .AsCached();
    container.BindInterfacesAndSelfTo<rewards::DailyGiftsManager, rewards::IDailyGiftManager>()
        .FromFactory([](const engine::Container& c) {
            return std::make_shared<rewards::DailyGiftsManager>(c.Resolve<rewards::ITimerTracker>(), c.ResolveRef<IStoreUserProgress>(),
                                                                c.Resolve<coloring::Book>(), c.Resolve<rewards::DailyGiftsConfig>());
        })
        .AsCached();
    container.BindInterfacesAndSelfTo<rewards::DailyGiftsStarter>()
        .FromNew<rewards::IDailyGiftManager, engine::Ref<IStoreUserProgress>, ILevelState, platform::IAdvertisingPackage>()
        .AsSingle()
        .NonLazy();
}

void LevelManagerInstaller::BindUpgrader(engine::Container& container) {
    container.BindInterfacesAndSelfTo<UpgradeScript, IUpgradeHandler>()
        .FromFactory([](const engine::Container& c) {
            auto book = c.Resolve<coloring::Book>();
            // The callback shares ownership of the book and asks for the free pages only when it
            // is called, so it sees the book as it is then.
            return std::make_shared<UpgradeScript>(c.ResolveRef<IStoreUserProgress>(), c.Resolve<engine::ISettingsStore>(),
                                                   [book] { return book->GetFreePageIDs(); });
        })
        .AsCached()
        .NonLazy();
}

void LevelManagerInstaller::BindPainter(engine::Container& container) {
    // Unlike the services made by factories, the painter is created during installation, so
    // m_painterShaders must be set before then.
    auto painter = std::make_shared<painting::Painter>(m_painterShaders, engine::gfx::Device::Default(), &GetEngine());
    container.BindInterfacesAndSelfTo<painting::Painter, painting::IPainter>().FromInstance(painter);
}

void LevelManagerInstaller::BindTorvane(engine::Container& container) {
    // The ads component belongs to its scene node, so the existing object is bound. When the
    // reference is empty, nothing is bound for IAdsSupplier here.
    if (auto* ads = m_adsSupplier.Get()) container.Bind<monetisation::IAdsSupplier>().FromExisting(*ads);
    container.BindInterfacesAndSelfTo<monetisation::TorvaneAnalytics>()
        .FromNew<ILevelState, platform::IAdvertisingPackage, engine::ISettingsStore>()
        .AsCached()
        .NonLazy();
}

void LevelManagerInstaller::BindDataSources(engine::Container& container) {
    // Copies the list but not the sequences in it: later additions to m_levelSequences do not
    // reach the container, while the LevelSequence objects stay shared.
    container.Bind<story::LevelProvider::Sequences>().FromInstance(std::make_shared<story::LevelProvider::Sequences>(m_levelSequences));
    // An unset book or gift configuration is replaced by a default-constructed one, so services
    // that resolve them still get an object.
    container.Bind<coloring::Book>().FromInstance(m_coloringBook ? m_coloringBook : std::make_shared<coloring::Book>());
    container.Bind<rewards::DailyGiftsConfig>().FromInstance(m_dailyGifts ? m_dailyGifts : std::make_shared<rewards::DailyGiftsConfig>());
}

} // namespace app
