// The content's index files: the scene build list (build.json), the story
// catalogue (story/catalogue.json) and its story lines (story/sequences/*.json).
// The first line of an input names the file it replaces in a copy of the
// shipped content, the rest is its text. A bad file fails as a ContentError;
// a content that loads can be played: every level reached from the start of
// a story line, through its levels and its merge, is a level the game can load
// (a level it cannot find would end the game at the win before it).

#include "fuzz/FuzzSupport.h"

#include "app/GameContent.h"
#include "engine/core/Errors.h"
#include "story/LevelProvider.h"

#include <set>

namespace {

namespace fs = std::filesystem;

fs::path root;

// The shipped index files, so each input changes one of them.
void ResetIndex() {
    fs::remove_all(root / "story");
    fs::copy(fuzz::ContentDir() / "story", root / "story", fs::copy_options::recursive);
    fs::copy_file(fuzz::ContentDir() / "build.json", root / "build.json", fs::copy_options::overwrite_existing);
}

// The shipped index files by their names relative to the content folder.
std::set<std::string> indexFiles;

void Play(const app::GameContent& content) {
    const story::LevelProvider library(content.sequences);
    for (const auto& sequence : content.sequences) {
        // Every level of the line, then on through each win's next level (the
        // loader loads it without asking) until the walk comes round again.
        std::set<std::pair<int, int>> seen;
        story::LevelID level(sequence->Story(), library.LevelRange(sequence->Story()).Start);
        for (int step = 0; step < 200; ++step) {
            if (!seen.insert({static_cast<int>(level.Story()), level.Index()}).second) break;
            const auto& description = library[level];
            if (description.BuildIndex() < 0 || description.BuildIndex() >= static_cast<int>(content.scenes.size())) __builtin_trap();
            (void)library.IsValid(level);
            (void)library.IsLast(level);
            level = library.LevelAfter(level);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLogs();
    root = fuzz::Scratch() / "content";
    fs::create_directories(root);
    fs::create_directory_symlink(fuzz::ContentDir() / "levels", root / "levels");
    indexFiles = {"build.json", "story/catalogue.json"};
    for (const auto& entry : fs::directory_iterator(fuzz::ContentDir() / "story" / "sequences")) {
        indexFiles.insert("story/sequences/" + entry.path().filename().string());
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto [name, text] = fuzz::SplitFirstLine(data, size);
    if (!indexFiles.count(name)) return 0;
    ResetIndex();
    fuzz::WriteFile(root / name, text);
    app::GameContent content;
    try {
        content = app::GameContent::Load(root);
    } catch (const engine::ContentError&) {
        return 0;
    }
    Play(content);
    return 0;
}
