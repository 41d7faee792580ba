#pragma once

#include "engine/core/Event.h"
#include "engine/ui/TextTable.h"
#include "frontend/UiSnapshot.h"

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace app {
class Game;
class ILevelState;
} // namespace app
namespace platform {
class PlaceholderAdverts;
}
namespace story {
class ILevelLoader;
}
namespace engine::timeline {
class TimelinePlayer;
}

namespace frontend {

// The game in a terminal: prints what the screens show (texts, numbered
// buttons, the story's bubbles, music and vibration as short lines) and turns
// the player's answers into input: a number presses that button with a click
// at its place, or with its key when it has one (the choice buttons' digits);
// "back" is the back key. While an advert runs, its screen offers its skip or
// close button, and Enter watches it to its end; scripted play always does.
class TextFrontEnd {
public:
    // Scripted play: random picks from this seed, up to this many level ends.
    struct AutoPlay {
        unsigned seed = 0;
        int levels = 3;
    };

    TextFrontEnd(app::Game& game, std::ostream& out);
    ~TextFrontEnd();

    // Runs frames until the game waits for the player; false when it never settled.
    // The player is asked as soon as a new screen with buttons stands still; scripted
    // play waits until nothing timed runs any more either.
    bool Settle(int maxFrames = 64 * 120);
    // Prints the screen when it changed since it was last printed.
    void PrintScreen(bool force = false);
    // Applies one answer; false when it names nothing on the screen.
    bool Apply(const std::string& answer);
    // Picks an answer by itself: a choice option at random, else the button that moves the game on.
    std::string AutoAnswer(std::mt19937& random) const;

    // Plays until the game quits, the answers run out or, scripted, enough levels have
    // ended; the answers are read from `in` unless play is scripted. Returns the exit code.
    int Play(std::istream& in, std::optional<AutoPlay> autoPlay);

    // Whether time that only timers wait on passes in one step (on by default);
    // off, every frame is stepped, which gives the same game.
    void SetSkipsTimers(bool on) { skipsTimers = on; }

    const UiSnapshot& Screen() const { return screen; }
    int LevelsEnded() const { return levelsEnded; }
    int LevelsWon() const { return levelsWon; }
    bool Quit() const;

private:
    // Settle reads the screens every this many frames.
    static constexpr int READ_EVERY = 4;
    void Line(const std::string& text);
    // The number of the choice just finished as the player counts, from 1 in every kind of level.
    int ChoiceNumber() const;
    // Nothing moves by itself any more, timed routines and timelines included.
    bool Waiting() const;
    // The screen stands still with buttons to press, though timed routines may run.
    bool StandingStill() const;
    // The player can answer now: the screen stands still, and the story does not play on the level screen.
    bool Asking() const;
    // When only timers are left to run out (no load, tween that ends or
    // timeline moves), steps the game to the last frame before the first of
    // them ends, in one step of at most `budget` frames; the frames that step stood for.
    int SkipToTimer(int budget);
    bool StarOffered() const;
    // The advert the player is watching to its end, if it is still on top.
    bool WatchingAdvert() const;
    // The game's words in the language it speaks now (the player may switch it).
    const engine::ui::TextTable& Words() const;

    app::Game& game;
    std::ostream& out;
    std::shared_ptr<app::ILevelState> levelState;
    std::shared_ptr<story::ILevelLoader> levelLoader;
    UiReader reader;
    // The timelines in the scenes, looked for again only when the node trees change.
    mutable engine::ActiveComponents<engine::timeline::TimelinePlayer> timelines;
    UiSnapshot screen;
    UiSnapshot printed;
    bool hasPrinted = false;
    bool scripted = false;
    bool skipsTimers = true;
    int levelsEnded = 0;
    int levelsWon = 0;
    std::vector<int> passedStars; // stars the player let go by
    std::shared_ptr<platform::PlaceholderAdverts> adverts;
    std::uint64_t watchedAdvert = 0;
    engine::SubscriptionBag subscriptions;
};

} // namespace frontend
