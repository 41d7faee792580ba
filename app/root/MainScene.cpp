#include "app/root/MainScene.h"

#include "app/root/Game.h"
#include "app/root/LevelManagerInstaller.h"
#include "app/UserProgressTracker.h"
#include "app/root/LoadMainScene.h"
#include "monetisation/TjDataManager.h"
#include "engine/di/SceneContext.h"

namespace app {

void BuildMainScene(engine::Scene& scene, Game& game) {
    engine::Node& root = scene.CreateNode("Main");
    auto& context = root.AddComponent<engine::SceneContext>();
    auto& installer = root.AddComponent<LevelManagerInstaller>();
    installer.m_levelSequences = game.Content().sequences;
    context.AddInstaller(installer);
    root.AddComponent<LoadMainScene>();

    auto& tracker = scene.CreateNode("UserProgress").AddComponent<UserProgressTracker>();
    scene.CreateNode("TjDataManager").AddComponent<monetisation::TjDataManager>();

    context.AddSceneBinding([&game, &tracker](engine::Container& c) {
        c.Bind<engine::ISettingsStore>().FromInstance(game.Settings());
        c.Bind<engine::DataDirectory>().FromInstance(game.Data());
        c.Bind<platform::IAdvertisingPackage>().FromInstance(game.Advertising());
        c.Bind<platform::IRegionalSdk>().FromInstance(game.Regional());
        c.Bind<platform::IHaptics>().FromInstance(game.Haptics());
        c.BindInterfacesAndSelfTo<UserProgressTracker, IStoreUserProgress>().FromExisting(tracker);
    });
}

} // namespace app
