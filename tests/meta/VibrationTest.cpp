/*
 * Drives a vibrator component through a recording haptics device and checks that a pulse goes out
 * while the player's vibration setting is on, and is dropped silently while it is off.
 */
#include "meta/Vibrator.h"

#include "progress/UserSettings.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/di/Container.h"
#include "engine/store/MemorySettingsStore.h"
#include "platform/RecordingHaptics.h"

#include <gtest/gtest.h>

TEST(Vibrator, PulsesFollowThePlayersSwitch) {
    engine::Engine engine;
    auto container = std::make_shared<engine::Container>();
    auto haptics = std::make_shared<platform::RecordingHaptics>();
    auto settings = std::make_shared<app::UserSettings>(std::make_shared<engine::MemorySettingsStore>());
    container->Bind<platform::IHaptics>().FromInstance(haptics);
    container->Bind<app::IUserSettings>().FromInstance(settings);
    engine.SetInjector(container);
    engine.Scenes().AddToBuild("S", {});
    auto op = engine.Scenes().LoadSceneAsync(0);
    engine.Step(0.25);
    auto& vibrator = op->GetScene()->CreateNode("v").AddComponent<meta::Vibrator>();

    vibrator.VibrateLight();
    vibrator.VibrateMedium();
    // The switch is shared both ways: turning it off here writes to the settings object, and
    // turning it back on there is obeyed by the component's next pulse. Of five requests, the two
    // in between leave no record.
    vibrator.Enabled(false);
    EXPECT_FALSE(settings->VibroEnabled());
    vibrator.VibrateLight();
    vibrator.VibrateMedium();
    settings->VibroEnabled(true);
    vibrator.VibrateLight();
    EXPECT_EQ(haptics->CallTexts(), (std::vector<std::string>{"LightFeedback()", "MediumFeedback()", "LightFeedback()"}));
}
