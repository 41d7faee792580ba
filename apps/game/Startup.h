#pragma once

#include "app/root/Game.h"
#include "story/LevelID.h"

namespace game_runner {

// The level the game opens on: the last played story, else the configured story
// line, at the stored last-unlocked index.
story::LevelID ChooseStartLevel(app::Game& game);

} // namespace game_runner
