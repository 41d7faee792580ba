#pragma once

#include "StoryFixture.h"

#include "engine/core/Errors.h"

#include <nlohmann/json.hpp>

#include <string>

namespace story_test {

// A small sound timeline level to break one way at a time: a checkpoint, a
// choice whose bad option jumps to a game over, a bookmark and a win, Zub
// idling on a skeleton track.
inline nlohmann::json SmallLevel() {
    return nlohmann::json::parse(R"({
      "assets": {
        "sprites": {"icon_good": {}, "icon_bad": {}},
        "skeletons": {"zub": "skeletons/zub.json"},
        "timelines": {
          "Main": {"tracks": [
            {"type": "markers", "markers": [
              {"type": "Checkpoint", "time": 1},
              {"type": "Choice", "time": 2, "options": [
                {"icon": "icon_good", "outcome": "Good"},
                {"icon": "icon_bad", "outcome": "Bad", "jump": {"timeline": "Fail"}}]},
              {"type": "Bookmark", "time": 3, "tag": "back"},
              {"type": "Win", "time": 4, "dance": {"skeleton": "zub", "animations": ["Dance"]}}]},
            {"type": "skeleton", "name": "Hero", "bind": "Hero", "clips": [{"start": 0, "duration": 4, "animation": "Idle"}]}]},
          "Fail": {"tracks": [
            {"type": "markers", "markers": [{"type": "GameOver", "time": 1}, {"type": "Vibro", "time": 1.5}]}]}
        }
      },
      "objects": [
        {"name": "Hero", "components": [{"type": "Skeleton", "skeleton": "zub", "animation": "Idle"}]},
        {"name": "Director", "components": [{"type": "TimelinePlayer", "timeline": "Main"}]},
        {"name": "Level", "components": [{"type": "LevelPlayer", "director": "Director"}]}
      ]
    })");
}

// Loads a level scene from the JSON as the game does; the loader's error, if any.
inline std::string LoadError(StoryFixture& f, const nlohmann::json& level) {
    f.levelDocument = engine::JsonDocument::Parse(level.dump(), "level.json");
    try {
        f.LoadLevel();
    } catch (const engine::ContentError& e) {
        return e.what();
    }
    return {};
}

} // namespace story_test
