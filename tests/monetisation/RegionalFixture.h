/*
 * Sets up an engine whose container is bound to a recording SDK, a scripted level state and an
 * in-memory store, so a test can act and then read back what was called. A test presses buttons
 * through Click, lets time pass through StepSeconds and compares the text from Calls with what it
 * expects. The fixture keeps its own shared pointers to the bound objects, so a test can script or
 * inspect the same ones.
 */
#pragma once

#include "screens/ScreenManager.h"

#include "progress/ILevelState.h"
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/input/Input.h"
#include "engine/store/MemorySettingsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "monetisation/OriginAdsRect.h"
#include "monetisation/RegionalEdition.h"
#include "platform/RecordingRegionalSdk.h"
#include "tests/support/ScriptedLevelState.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>

// The regional edition's services on an engine with a full-screen canvas in the persistent scene.
struct RegionalFixture : ::testing::Test {
    engine::Engine engine;
    std::shared_ptr<engine::Container> container = std::make_shared<engine::Container>();
    std::shared_ptr<screens::ScreenManager> screens = std::make_shared<screens::ScreenManager>();
    std::shared_ptr<platform::RecordingRegionalSdk> sdk = std::make_shared<platform::RecordingRegionalSdk>();
    std::shared_ptr<ScriptedLevelState> levelState = std::make_shared<ScriptedLevelState>();
    std::shared_ptr<engine::MemorySettingsStore> store = std::make_shared<engine::MemorySettingsStore>();
    std::shared_ptr<monetisation::RegionalEdition> regional = std::make_shared<monetisation::RegionalEdition>();
    // Not owned: the node belongs to the persistent scene of the engine above.
    engine::Node* canvas = nullptr;

    RegionalFixture() {
        engine::Input::SetScreenSize({1080, 1920});
        container->BindInstance<platform::IRegionalSdk>(sdk);
        container->BindInstance<app::ILevelState>(levelState);
        container->BindInstance<engine::ISettingsStore>(store);
        container->BindInstance<monetisation::RegionalEdition>(regional);
        container->Bind<screens::ScreenManager>().FromInstance(screens);
        engine.SetInjector(container);
        canvas = &engine.Scenes().PersistentScene().CreateNode("Canvas");
        canvas->AddComponent<engine::ui::Canvas>();
        canvas->AddComponent<engine::ui::RectTransform>();
    }
    // The logging switch and the screen size are static, so a value changed by one test would
    // carry over into the next one in the process.
    ~RegionalFixture() override {
        engine::Log::SetGameLoggingEnabled(false);
        engine::Input::SetScreenSize({1080, 1920});
    }

    static engine::Vec2 Centre(const engine::Node& node) {
        // Corners 0 and 2 are taken as opposite ones: (100, 200) and (300, 260) give (200, 230).
        // The node must have a RectTransform, as the pointer is not checked.
        const auto corners = node.GetComponent<engine::ui::RectTransform>()->GetWorldCorners();
        return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    }
    // A click at the button's centre, delivered by the next frame.
    void Click(const engine::ui::Button& button) {
        engine::Input::Click(Centre(button.GetNode()));
        engine.Step(0);
    }
    void StepSeconds(double seconds, double step = 0.25) {
        // Rounds up to whole steps: 0.6 s in steps of 0.25 runs three frames, 0.75 s in all. The
        // step must be above zero or the loop does not end.
        for (double t = 0; t < seconds; t += step) engine.Step(step);
    }
    std::vector<std::string> Calls(const std::string& name) const {
        std::vector<std::string> out;
        for (const auto& c : sdk->CallsNamed(name)) out.push_back(c.ToString());
        return out;
    }
};
