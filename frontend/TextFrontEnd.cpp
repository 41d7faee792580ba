#include "frontend/TextFrontEnd.h"

#include "progress/ILevelState.h"
#include "app/Game.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/timeline/TimelinePlayer.h"
#include "engine/tween/Tweens.h"
#include "platform/LocalHaptics.h"
#include "platform/PlaceholderAdverts.h"
#include "playback/LevelComponent.h"
#include "playback/LevelScreen.h"
#include "playback/SpeechBubbleAnimation.h"
#include "screens/ScreenManager.h"
#include "story/ILevelLoader.h"

#include <algorithm>
#include <cctype>
#include <istream>
#include <ostream>

namespace frontend {

namespace {

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

bool AnyTimelinePlaying(engine::Engine& engine, engine::ActiveComponents<engine::timeline::TimelinePlayer>& timelines) {
    for (auto* player : timelines.In(engine)) {
        // A looping timeline is decoration: it never ends by itself.
        if (player->IsPlaying() && player->Wrap() != engine::timeline::WrapMode::Loop) return true;
    }
    return false;
}

} // namespace

TextFrontEnd::TextFrontEnd(app::Game& g, std::ostream& o) : game(g), out(o), adverts(g.Placeholders()) {
    auto container = game.GetContainer();
    levelState = container ? container->TryResolve<app::ILevelState>() : nullptr;
    levelLoader = container ? container->TryResolve<story::ILevelLoader>() : nullptr;
    if (levelState) {
        subscriptions += levelState->LevelStarted().Subscribe([this] {
            passedStars.clear();
            Line(Words().Format("== Level {0} starts", {std::to_string(levelState->CurrentLevelIndex() + 1)}));
        });
        subscriptions += levelState->LevelEnded().Subscribe([this] {
            const bool won = levelState->levelResult() && levelState->levelResult()->IsCompleted();
            ++levelsEnded;
            if (won) ++levelsWon;
            Line(Words().Format(won ? "== Level {0} won" : "== Level {0} lost", {std::to_string(levelState->CurrentLevelIndex() + 1)}));
        });
        subscriptions += levelState->ChoiceFinished().Subscribe([this] {
            Line(Words().Format("   choice {0}: {1}", {std::to_string(ChoiceNumber()),
                                                           Words().Text(std::string(story::ToString(levelState->CurrentChoiceOption())))}));
        });
        subscriptions += levelState->ReviveUsed().Subscribe([this] { Line(Words().Text("   back to the last checkpoint")); });
    }
    // A thought shows as the caption of its picture; who thinks it is plain from the story.
    if (auto bubbles = container ? container->TryResolve<story::SpeechBubbles>() : nullptr) {
        subscriptions += bubbles->Shown.Subscribe([this](const std::string& icon, const std::string&) {
            const std::string& caption = Words().Caption(icon);
            if (!caption.empty()) Line(Words().Format("   (thinks: {0})", {caption}));
        });
    }
    if (auto* mixer = engine::AudioMixer::Find(game.GetEngine())) {
        subscriptions += mixer->Events.Subscribe([this](const engine::AudioEvent& e) {
            if (e.kind != engine::AudioEvent::Kind::Started) return;
            const std::string& caption = Words().Caption(e.clip);
            Line(Words().Format("   ♪ {0}", {caption.empty() ? Words().Text("music") : caption}));
        });
    }
    if (auto haptics = std::dynamic_pointer_cast<platform::LocalHaptics>(game.Haptics())) {
        subscriptions += haptics->Pulsed.Subscribe([this](int ms) { Line(Words().Format("   ~ buzz ({0} ms)", {std::to_string(ms)})); });
    }
}

TextFrontEnd::~TextFrontEnd() = default;

void TextFrontEnd::Line(const std::string& text) { out << text << '\n'; }

int TextFrontEnd::ChoiceNumber() const {
    // A timeline level counts its choices from 1, a page-based level from 0.
    const bool pageLevel = levelLoader && dynamic_cast<const story::LevelComponent*>(levelLoader->CurrentLevel());
    return levelState->CurrentChoiceIndex() + (pageLevel ? 1 : 0);
}

bool TextFrontEnd::Quit() const { return game.GetEngine().QuitRequested(); }

bool TextFrontEnd::Waiting() const {
    auto& engine = game.GetEngine();
    // The game waits for the player when nothing that ends by itself is still
    // going: no scene load, tween, timeline or routine that time alone moves on.
    return StandingStill() && !AnyTimelinePlaying(engine, timelines) && engine.Routines().TimedWaitCount() == 0;
}

bool TextFrontEnd::StandingStill() const {
    // Endless decoration (pulses, looping timelines) does not count as moving.
    return !game.GetEngine().Scenes().HasPendingOperations() && engine::tween::Tweens::EndingCount() == 0 && !screen.buttons.empty() &&
           !WatchingAdvert();
}

bool TextFrontEnd::Asking() const {
    // The story's timelines are what the player watches on the level screen; a screen
    // over it (a pop-up, the win screen) is answered while the story plays on beneath.
    const auto screens = game.Screens();
    const bool overStory = screens && screens->GetTopScreen() != story::LevelScreen::ID;
    return StandingStill() && (overStory || !AnyTimelinePlaying(game.GetEngine(), timelines));
}

bool TextFrontEnd::WatchingAdvert() const {
    const auto* top = adverts ? adverts->Top() : nullptr;
    return top && top->id == watchedAdvert;
}

bool TextFrontEnd::StarOffered() const {
    for (const auto& b : screen.buttons) {
        if (b.star > 0 && std::find(passedStars.begin(), passedStars.end(), b.star) == passedStars.end()) return true;
    }
    return false;
}

const engine::ui::TextTable& TextFrontEnd::Words() const { return *game.Texts(); }

bool TextFrontEnd::Settle(int maxFrames) {
    int stable = 0;
    for (int i = 0; i < maxFrames && !Quit(); ++i) {
        game.Step();
        // Reading the screens walks every object, so it happens every fourth frame.
        if (i % READ_EVERY != READ_EVERY - 1) continue;
        UiSnapshot now = reader.Read(game.GetEngine(), Words());
        stable = now == screen ? stable + 1 : 0;
        screen = std::move(now);
        // A star in the story waits for the player (the game stands still meanwhile).
        if (StarOffered()) return true;
        // A quarter of a second without change while nothing animates.
        if (stable < 4) continue;
        if (Waiting()) return true;
        // A screen the player has not seen yet is answered while its timed parts run
        // (a countdown, a button that comes later), as in the window; scripted play
        // waits until they are over, so its runs do not depend on when it answers.
        if (!scripted && (!hasPrinted || screen != printed) && Asking()) return true;
        i += SkipToTimer(maxFrames - i - 1);
    }
    return false;
}

int TextFrontEnd::SkipToTimer(int budget) {
    auto& engine = game.GetEngine();
    if (!skipsTimers || engine.Scenes().HasPendingOperations() || engine::tween::Tweens::EndingCount() != 0 || AnyTimelinePlaying(engine, timelines)) return 0;
    const auto left = engine.Routines().RealTicksUntilTimedWake(engine.TimeScale());
    if (!left) return 0;
    // The first timer ends in the frame that reaches it, as when stepping frame
    // by frame; the frames before it pass in one step, whole rounds of the
    // screen reads, so the game is asked whether it waits at the same frames.
    const engine::Ticks frame = engine::SecondsToTicks(app::Game::FRAME);
    const int frames = static_cast<int>(std::min<engine::Ticks>(*left / frame - 1, budget)) / READ_EVERY * READ_EVERY;
    if (frames < READ_EVERY) return 0;
    game.Step(frames * app::Game::FRAME);
    return frames;
}

void TextFrontEnd::PrintScreen(bool force) {
    if (!force && hasPrinted && screen == printed) return;
    hasPrinted = true;
    printed = screen;
    out << "----------------------------------------\n";
    for (const auto& text : screen.texts) out << "  " << text << '\n';
    for (std::size_t i = 0; i < screen.buttons.size(); ++i) out << "  [" << (i + 1) << "] " << screen.buttons[i].caption << '\n';
    if (adverts && adverts->Top()) out << "  " << Words().Text("(Enter watches the advert to its end)") << '\n';
    out << "  " << Words().Text("(a number presses that button, Enter goes on, \"back\" is the back key, \"quit\" ends)") << '\n';
    out.flush();
}

bool TextFrontEnd::Apply(const std::string& answer) {
    const std::string a = Lower(answer);
    if (a.empty()) {
        // Going on with an advert up watches it to its end.
        if (const auto* top = adverts ? adverts->Top() : nullptr) watchedAdvert = top->id;
        // Going on lets the stars on the screen pass.
        for (const auto& b : screen.buttons) {
            if (b.star > 0) passedStars.push_back(b.star);
        }
        return true;
    }
    if (a == "back" || a == "esc" || a == "escape") {
        engine::Input::PressKey(engine::Key::Escape);
        return true;
    }
    if (a == "quit" || a == "q") {
        game.GetEngine().Quit();
        return true;
    }
    int number = 0;
    try {
        number = std::stoi(a);
    } catch (...) {
        return false;
    }
    if (number < 1 || number > static_cast<int>(screen.buttons.size())) return false;
    const auto& button = screen.buttons[static_cast<std::size_t>(number - 1)];
    if (button.key != engine::Key::None) engine::Input::PressKey(button.key);
    else engine::Input::Click(button.center);
    return true;
}

int TextFrontEnd::Play(std::istream& in, std::optional<AutoPlay> autoPlay) {
    std::mt19937 random(autoPlay ? autoPlay->seed : 0u);
    scripted = autoPlay.has_value();
    int idleRounds = 0;
    while (!Quit()) {
        if (autoPlay && LevelsEnded() >= autoPlay->levels) break;
        const bool settled = Settle();
        // A confirmed quit ends the game at once, without waiting for another answer.
        if (Quit()) break;
        PrintScreen();
        if (!settled && Screen().buttons.empty()) {
            // Nothing to answer for two minutes of game time: the game is stuck.
            if (++idleRounds > 3) {
                out << Words().Text("The game stopped waiting for anything.") << std::endl;
                return 1;
            }
            continue;
        }
        idleRounds = 0;
        std::string answer;
        if (autoPlay) {
            answer = AutoAnswer(random);
            out << "> " << answer << '\n';
        } else {
            out << "> " << std::flush;
            if (!std::getline(in, answer)) break;
        }
        if (!Apply(answer)) out << Words().Format("  (nothing is called \"{0}\" here)", {answer}) << '\n';
    }
    out << Words().Format("Played {0} level(s), won {1}.", {std::to_string(LevelsEnded()), std::to_string(LevelsWon())}) << std::endl;
    return 0;
}

std::string TextFrontEnd::AutoAnswer(std::mt19937& random) const {
    // Scripted play watches every advert to its end, so a rewarded one always pays.
    if (adverts && adverts->Top()) return "";
    std::vector<int> keyed;
    for (std::size_t i = 0; i < screen.buttons.size(); ++i) {
        if (screen.buttons[i].key != engine::Key::None) keyed.push_back(static_cast<int>(i) + 1);
    }
    for (std::size_t i = 0; i < screen.buttons.size(); ++i) {
        if (screen.buttons[i].star > 0) return std::to_string(i + 1);
    }
    if (!keyed.empty()) return std::to_string(keyed[std::uniform_int_distribution<std::size_t>(0, keyed.size() - 1)(random)]);
    // The buttons that move the game on, best first; anything else only when nothing of these shows.
    static const std::vector<std::string> preferred = {"star ", "start", "play", "next", "continue", "revive", "no thanks", "ok", "stay", "close", "cancel", "back"};
    for (const auto& wanted : preferred) {
        for (std::size_t i = 0; i < screen.buttons.size(); ++i) {
            // Matched on the game's own words, so scripted play is the same in every language.
            if (Lower(screen.buttons[i].source).find(wanted) != std::string::npos) return std::to_string(i + 1);
        }
    }
    return "back";
}

} // namespace frontend
