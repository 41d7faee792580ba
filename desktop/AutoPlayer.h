#pragma once

#include "engine/core/Event.h"
#include "frontend/UiSnapshot.h"

#include <memory>
#include <random>

namespace app {
class Game;
class ILevelState;
} // namespace app

namespace desktop {

// Plays the game by itself, one frame at a time, so that a window can show
// every frame of it: once the screen has stood still for a quarter of a
// second with nothing animating (or for longer while something loops), it picks a choice option at random, a star
// when one is offered, else the button that moves the game on. It watches every advert to its end.
class AutoPlayer {
public:
    AutoPlayer(app::Game& game, unsigned seed);
    ~AutoPlayer();

    // Looks at the screen after a frame (every fourth frame); true when it looked.
    bool Look();
    // Gives the answer the player would give now.
    void Answer();
    // Looks, and answers when the game waits. True when it answered.
    bool AfterFrame();
    // The game waits for the player on this screen (read every fourth frame).
    bool Waiting() const { return waiting; }
    // The screen waits for a pick among choice options (buttons with keys).
    bool ChoiceWaiting() const;
    const frontend::UiSnapshot& Screen() const { return screen; }
    int LevelsEnded() const { return levelsEnded; }
    int LevelsStarted() const { return levelsStarted; }
    int Choices() const { return choices; }

private:
    bool Quiet() const;

    app::Game& game;
    std::shared_ptr<app::ILevelState> levelState;
    std::mt19937 random;
    frontend::UiSnapshot screen;
    int frame = 0;
    int stable = 0;
    bool waiting = false;
    int levelsEnded = 0;
    int levelsStarted = 0;
    int choices = 0;
    engine::SubscriptionBag subscriptions;
};

} // namespace desktop
