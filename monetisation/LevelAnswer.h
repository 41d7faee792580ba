#pragma once

#include <vector>

namespace monetisation {

// The good answers of one level's choices, as the content team lists them.
struct LevelAnsModel {
    int level = 0;
    std::vector<int> answers;
};

// An answer sheet over the levels. Kept with the content data; the game itself
// finds good options from the options' outcomes, not from here.
struct LevelAnswer {
    std::vector<LevelAnsModel> answers;
};

} // namespace monetisation
