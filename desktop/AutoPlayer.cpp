#include "desktop/AutoPlayer.h"

#include "progress/ILevelState.h"
#include "app/Game.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/timeline/TimelinePlayer.h"
#include "engine/tween/Tweens.h"
#include "platform/PlaceholderAdverts.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

namespace desktop {

namespace {

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

bool IsStar(const frontend::UiButton& button) { return button.star > 0; }

} // namespace

AutoPlayer::AutoPlayer(app::Game& g, unsigned seed) : game(g), random(seed) {
    auto container = game.GetContainer();
    levelState = container ? container->TryResolve<app::ILevelState>() : nullptr;
    if (levelState) {
        subscriptions += levelState->LevelStarted().Subscribe([this] { ++levelsStarted; });
        subscriptions += levelState->LevelEnded().Subscribe([this] { ++levelsEnded; });
    }
}

AutoPlayer::~AutoPlayer() = default;

bool AutoPlayer::Quiet() const {
    auto& engine = game.GetEngine();
    if (engine.Scenes().HasPendingOperations() || engine::tween::Tweens::ActiveCount() != 0) return false;
    auto& scenes = engine.Scenes();
    for (int i = 0; i < scenes.SceneCount(); ++i) {
        for (auto* player : scenes.GetSceneAt(i).FindComponents<engine::timeline::TimelinePlayer>(false)) {
            if (player->IsPlaying()) return false;
        }
    }
    return true;
}

bool AutoPlayer::ChoiceWaiting() const {
    return waiting && std::any_of(screen.buttons.begin(), screen.buttons.end(), [](const auto& b) { return b.key != engine::Key::None; });
}

bool AutoPlayer::Look() {
    // Reading the screens walks every object, so it happens every fourth frame.
    if (++frame % 4 != 0) return false;
    frontend::UiSnapshot now = frontend::UiSnapshot::Read(game.GetEngine(), *game.Texts());
    stable = now == screen ? stable + 1 : 0;
    screen = std::move(now);
    const bool star = std::any_of(screen.buttons.begin(), screen.buttons.end(), IsStar);
    // Looping animations (a pulsing button) never end: three quarters of a second
    // of an unchanged screen is waiting too.
    // An advert is watched to its end, so a rewarded one always pays.
    const auto adverts = game.Placeholders();
    const bool advert = adverts && adverts->Top();
    waiting = !advert && !screen.buttons.empty() && (star || (stable >= 4 && Quiet()) || stable >= 12);
    return true;
}

bool AutoPlayer::AfterFrame() {
    if (!Look() || !waiting) return false;
    Answer();
    return true;
}

void AutoPlayer::Answer() {
    // The answer changes the screen: it waits again only once it has settled anew.
    stable = 0;
    waiting = false;
    const auto& buttons = screen.buttons;
    const auto press = [](const frontend::UiButton& b) {
        if (b.key != engine::Key::None) engine::Input::PressKey(b.key);
        else engine::Input::Click(b.center);
    };
    for (const auto& b : buttons) {
        if (IsStar(b)) return press(b);
    }
    std::vector<const frontend::UiButton*> keyed;
    for (const auto& b : buttons) {
        if (b.key != engine::Key::None) keyed.push_back(&b);
    }
    if (!keyed.empty()) {
        ++choices;
        return press(*keyed[std::uniform_int_distribution<std::size_t>(0, keyed.size() - 1)(random)]);
    }
    // The buttons that move the game on, best first.
    static const char* const PREFERRED[] = {"start", "play", "next", "continue", "revive", "no thanks", "ok", "stay", "close", "cancel", "back"};
    for (const char* wanted : PREFERRED) {
        for (const auto& b : buttons) {
            if (Lower(b.source).find(wanted) != std::string::npos) return press(b);
        }
    }
    engine::Input::PressKey(engine::Key::Escape);
}

} // namespace desktop
