#pragma once

#include "story/LevelProvider.h"

#include <filesystem>
#include <string>
#include <vector>

namespace app {

// One scene of the build: a name, and for content scenes the file that describes it.
struct SceneEntry {
    std::string name;
    std::string file; // relative to the content root; empty for scenes built by code
};

// The game's content as listed by its index files: the scene build list and the
// story catalogue, read at run time from the content folder.
struct GameContent {
    std::filesystem::path root;
    std::vector<SceneEntry> scenes;
    story::LevelProvider::Sequences sequences;

    // Reads build.json and story/catalogue.json with the sequences it lists.
    // A bad file fails with a ContentError naming the file, the place and the problem.
    static GameContent Load(const std::filesystem::path& root);

    int BuildIndexOf(const std::string& sceneName) const;
};

} // namespace app
