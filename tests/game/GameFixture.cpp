/*
 * Drives a whole game for the tests: the constructor prepares the recording services, Boot hands
 * them to a new game, and Run and RunUntil advance it step by step. The lookups read a fresh
 * snapshot or the live scenes on each call, so they show the state after the last step. Boot has
 * to come before anything that steps, reads or clicks, since these use the game pointer unchecked.
 */
#include "GameFixture.h"

#include "engine/input/Input.h"
#include "engine/core/Scene.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIGroup.h"
#include "platform/ServicesConfig.h"
#include "screens/ScreenManager.h"

#include <gtest/gtest.h>

#include <random>
#include <cmath>

namespace game_test {

GameFixture::GameFixture() {
    std::random_device rd;
    // The random suffix keeps fixtures living side by side in one process from sharing a data
    // folder.
    data = std::filesystem::temp_directory_path() / ("game-test-" + std::to_string(rd()));
    // The remote configuration the game ships with.
    package->SetGameConfig(platform::ServicesConfig::Load(std::filesystem::path(GAME_CONTENT_DIR) / "config" / "services.json")
                               .advertising.remoteConfig);
    // A returning player, who has followed the start screen's guide; the guide's own test starts afresh.
    store->SetInt("GuideStartScreenShown", 1);
}

GameFixture::~GameFixture() {
    // The game goes first, while its data folder still exists; left to member destruction, it
    // would outlive the folder.
    game.reset();
    std::filesystem::remove_all(data);
}

void GameFixture::Boot() {
    app::GameOptions options;
    options.contentRoot = GAME_CONTENT_DIR;
    options.dataDirectory = data;
    if (!durableStore) options.settings = store;
    if (!offlineServices) {
        options.advertising = package;
        options.regional = sdk;
    }
    options.servicesFile = servicesFile;
    options.haptics = haptics;
    options.language = language;
    options.systemLocale = locale;
    options.wallClock = clock;
    options.generatedRoot = generatedRoot;
    // The new game is constructed before the assignment destroys an old one, so call Close first
    // when restarting on the same data.
    game = std::make_unique<app::Game>(options);
    game->Boot();
}

void GameFixture::Close() { game.reset(); }

void GameFixture::Run(double seconds) {
    // A second counts as 64 steps, rounded to the nearest: 0.05 s gives 3.2, so 3 steps.
    for (int i = 0; i < static_cast<int>(std::lround(seconds * 64)); ++i) game->Step();
}

bool GameFixture::RunUntil(const std::function<bool()>& condition, double limit) {
    for (int i = 0; i < static_cast<int>(limit * 64); ++i) {
        if (condition()) return true;
        game->Step();
    }
    // One last check, so that a condition met by the final step still counts.
    return condition();
}

std::optional<frontend::UiButton> GameFixture::Button(const std::string& caption) const {
    for (const auto& b : Screen().buttons) {
        // A button may say more after its caption ("Revive · Ready").
        if (b.caption == caption || b.caption.rfind(caption + " · ", 0) == 0) return b;
    }
    return std::nullopt;
}

bool GameFixture::HasText(const std::string& text) const {
    for (const auto& t : Screen().texts) {
        if (t == text) return true;
    }
    return false;
}

bool GameFixture::ReadsOnScreen(const std::string& text) const {
    auto& engine = game->GetEngine();
    const engine::Vec2 screen = engine::InputSystem::Of(engine).ScreenSize();
    auto& scenes = engine.Scenes();
    // Index -1 stands for the persistent scene, which is searched before the loaded ones.
    for (int i = -1; i < scenes.SceneCount(); ++i) {
        const engine::Scene& scene = i < 0 ? scenes.PersistentScene() : scenes.GetSceneAt(i);
        for (auto* label : scene.FindComponents<engine::ui::Label>(false)) {
            if (label->Text() != text || !label->IsActiveAndEnabled()) continue;
            // Both alphas multiply: a label at 0.8 in a group at 0.6 gives 0.48 and is passed
            // over.
            if (label->GetColor().a * engine::ui::UIGroup::EffectiveAlpha(label->GetNode()) < 0.5f) continue;
            const auto corners = label->GetRectTransform().GetWorldCorners();
            if (corners[0].x >= 0 && corners[0].y >= 0 && corners[2].x <= screen.x && corners[2].y <= screen.y) return true;
        }
    }
    return false;
}

void GameFixture::Click(const std::string& caption) {
    auto button = Button(caption);
    // A failed assertion returns from Click only; the calling test runs on.
    ASSERT_TRUE(button) << "no button \"" << caption << "\" on " << TopScreen();
    // Input goes to the engine in use; another game may be running beside this one.
    engine::Engine::CurrentScope use(game->GetEngine());
    engine::Input::Click(button->center);
    game->Step();
}

std::string GameFixture::TopScreen() const { return game->Screens()->GetTopScreen(); }

} // namespace game_test
