#include "apps/game/Startup.h"

namespace game_runner {

story::LevelID ChooseStartLevel(app::Game& game) {
    auto& store = *game.Settings();
    auto story = static_cast<story::Story>(store.GetInt("LastPlayedStory", 0));
    if (story == story::Story::None) story = story::Story::ManiacLateSpaceEarly; // the configured storyline 0
    return story::LevelID(story, store.GetInt("LastUnlocked", 0));
}

} // namespace game_runner
