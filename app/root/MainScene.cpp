#include "app/root/MainScene.h"

#include "app/root/Game.h"
#include "app/root/LevelManagerInstaller.h"
#include "app/root/LoadMainScene.h"
#include "engine/di/SceneContext.h"

namespace app {

void BuildMainScene(engine::Scene& scene, Game& game) {
    engine::Node& root = scene.CreateNode("Main");
    auto& context = root.AddComponent<engine::SceneContext>();
    auto& installer = root.AddComponent<LevelManagerInstaller>();
    installer.m_levelSequences = game.Content().sequences;
    context.AddSceneBinding([&game](engine::Container& c) {
        c.Bind<engine::ISettingsStore>().FromInstance(game.Settings());
        c.Bind<engine::DataDirectory>().FromInstance(game.Data());
    });
    context.AddInstaller(installer);
    root.AddComponent<LoadMainScene>();
}

} // namespace app
