/*
 * Takes the progress store from the game's container, and reads the configuration through the
 * advertising service only when that store names no last played story.
 */
#include "apps/game/Startup.h"

#include "app/IStoreUserProgress.h"
#include "platform/TorvaneGameConfig.h"

namespace game_runner {

story::LevelID ChooseStartLevel(app::Game& game) {
    auto container = game.GetContainer();
    auto progress = container->Resolve<app::IStoreUserProgress>();
    story::Story story = progress->GetLastPlayedStory();
    if (story == story::Story::None) story = platform::TorvaneGameConfig::Read(*game.Advertising()).Storyline();
    return progress->GetLastUnlocked(story);
}

} // namespace game_runner
