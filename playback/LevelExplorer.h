#pragma once

#include "engine/core/Errors.h"

#include <string>
#include <vector>

namespace engine {
class Scene;
}

namespace story {

class LevelComponent;
class LevelPlayer;

// Plays every branch of a level in thought, by the rules its playback follows,
// and reports what no play can do: markers that never fire, a level that
// cannot be won, and plays that can never end (playback that runs off a
// timeline's end with nothing to end the level, loops that nothing leaves, a
// timeline too long to play). Every option of every choice is taken, and at
// every game over both a revive and no revive, with rewarded revives and with
// free ones. It walks the graph of timelines and the points where playback
// goes on (a start, a landing, just behind a choice), not frames, so a level
// takes microseconds. Each problem names the file and the place in it.
class LevelExplorer {
public:
    // The longest a timeline of a story plays. A marker further in is never
    // reached in a play (2^31 s is 68 years), and a timeline longer than this
    // never ends.
    static constexpr double LONGEST_TIMELINE = 3600;

    struct Report {
        std::vector<engine::ContentError> problems;
        // The points of play explored, over both revive rules.
        int states = 0;
    };

    // The level scene read from `file`: it must hold a LevelPlayer or a LevelComponent.
    static Report Explore(const engine::Scene& scene, const std::string& file);
    static Report Explore(const LevelPlayer& level, const std::string& file);
    static Report Explore(const LevelComponent& level, const std::string& file);
};

} // namespace story
