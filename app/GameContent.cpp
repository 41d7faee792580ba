/*
 * Reads the content folder's index files into one GameContent and checks them against each other,
 * so a wrong name or number stops the load. Load takes the scene list first, because a story line
 * stores each level's scene as a position in that list. It then reads the line files named by the
 * catalogue, and checks where each line leads on to once all of them are in memory. Problems are
 * reported through Fail on the JSON node at fault.
 */
#include "app/GameContent.h"

#include "engine/assets/JsonDocument.h"
#include "engine/core/Errors.h"

#include <cstdint>
#include <optional>
#include <set>

namespace app {

namespace {

// The test for ".." works on the written path, part by part, so "a/../b.json" is refused even
// though it would end inside the folder. The text is returned as written, still relative to root,
// and the caller has to join it to the same folder.
std::string SafeRelativeFile(const engine::JsonNode& node, const std::filesystem::path& root) {
    std::string file = node.AsString();
    const std::filesystem::path rel(file);
    if (file.empty() || rel.is_absolute()) node.Fail("expected a path inside the content folder");
    for (const auto& part : rel) {
        if (part == "..") node.Fail("expected a path inside the content folder");
    }
    if (!std::filesystem::is_regular_file(root / rel)) node.Fail("file \"" + file + "\" does not exist");
    return file;
}

story::Story ReadStory(const engine::JsonNode& node) {
    auto story = story::StoryFromName(node.AsString());
    // Fail has to leave by throwing: the next line dereferences the optional, which is empty for
    // an unknown name.
    if (!story) node.Fail("unknown story \"" + node.AsString() + "\"");
    return *story;
}

// A story line as read, with the place its merge level is named (the line
// itself when it names none), to be checked once every line is known.
struct ReadLine {
    std::shared_ptr<story::LevelSequence> sequence;
    engine::JsonNode mergePlace;
};

ReadLine ReadSequence(const std::filesystem::path& file, const GameContent& content) {
    auto doc = engine::JsonDocument::Load(file);
    const auto root = doc->Root();
    root.AllowOnly({"story", "firstLevelIndex", "levels", "merge", "comment"});
    auto sequence = std::make_shared<story::LevelSequence>();
    sequence->m_story = ReadStory(root["story"]);
    sequence->m_firstLevelIndex = root.Int("firstLevelIndex", 0);
    const auto levels = root["levels"].Items();
    if (levels.empty()) root["levels"].Fail("a story line needs at least one level");
    // Level numbers run from the first one on and must stay numbers.
    if (sequence->m_firstLevelIndex < 0 || sequence->m_firstLevelIndex > INT32_MAX - static_cast<std::int64_t>(levels.size())) {
        // With 3 levels the highest first number let through is INT32_MAX - 3, so the last level
        // is INT32_MAX - 1 and the number just past it still fits in 32 bits.
        root["firstLevelIndex"].Fail("expected a level number from 0 that leaves room for the line's levels");
    }
    for (const auto& level : levels) {
        level.AllowOnly({"scene", "customization"});
        const auto sceneNode = level["scene"];
        const int buildIndex = content.BuildIndexOf(sceneNode.AsString());
        if (buildIndex < 0) sceneNode.Fail("scene \"" + sceneNode.AsString() + "\" is not in the build list");
        sequence->m_levels.push_back(std::make_shared<story::LevelDescription>(buildIndex, level.Bool("customization", false)));
    }
    std::optional<engine::JsonNode> mergePlace;
    if (auto merge = root.Find("merge")) {
        merge->AllowOnly({"story", "index"});
        sequence->m_mergeStory = ReadStory((*merge)["story"]);
        sequence->m_mergeIndex = merge->Int("index");
        mergePlace = (*merge)["index"];
    }
    // Without a "merge" entry the sequence keeps the merge target it was constructed with.
    // CheckMerge tests that one too, and then blames the root of the line's file.
    return {sequence, mergePlace ? *mergePlace : root};
}

// The level after a line's last one is loaded without asking: it must be a
// level of its story (or of the first line, which stands in for a story without one).
void CheckMerge(const ReadLine& line, const story::LevelProvider::Sequences& sequences) {
    const auto& merge = *line.sequence;
    // Starts at the first line and moves only when a story matches; front() relies on Load having
    // refused an empty catalogue.
    const story::LevelSequence* target = sequences.front().get();
    for (const auto& s : sequences) {
        if (s->Story() == merge.m_mergeStory) target = s.get();
    }
    const auto range = target->LevelRange();
    if (!range.Contains(merge.m_mergeIndex)) {
        // End() is one past the last level: a range from 0 with End() 3 is reported as 0 to 2. The
        // target's story is named as well, since it differs from the requested one when the first
        // line stands in.
        line.mergePlace.Fail("the level after the last one, " + std::string(story::ToString(merge.m_mergeStory)) + " " +
                             std::to_string(merge.m_mergeIndex) + ", is not a level of " + std::string(story::ToString(target->Story())) +
                             " (" + std::to_string(range.Start) + " to " + std::to_string(range.End() - 1) + ")");
    }
}

} // namespace

// The position in build.json is the build index, so reordering that file renumbers the scenes.
// Returns -1 for a name that is not listed.
int GameContent::BuildIndexOf(const std::string& sceneName) const {
    for (std::size_t i = 0; i < scenes.size(); ++i) {
        if (scenes[i].name == sceneName) return static_cast<int>(i);
    }
    return -1;
}

GameContent GameContent::Load(const std::filesystem::path& root) {
    GameContent content;
    content.root = root;

    auto build = engine::JsonDocument::Load(root / "build.json");
    build->Root().AllowOnly({"scenes", "comment"});
    for (const auto& scene : build->Root()["scenes"].Items()) {
        scene.AllowOnly({"name", "file"});
        SceneEntry entry{scene.String("name"), ""};
        if (entry.name.empty()) scene["name"].Fail("a scene needs a name");
        // Has to come before the push_back below, or the entry would find itself.
        if (content.BuildIndexOf(entry.name) >= 0) scene["name"].Fail("scene \"" + entry.name + "\" is listed twice");
        if (auto file = scene.Find("file")) entry.file = SafeRelativeFile(*file, root);
        content.scenes.push_back(std::move(entry));
    }

    auto catalogue = engine::JsonDocument::Load(root / "story" / "catalogue.json");
    catalogue->Root().AllowOnly({"sequences", "comment"});
    std::set<story::Story> seen;
    const auto items = catalogue->Root()["sequences"].Items();
    if (items.empty()) catalogue->Root()["sequences"].Fail("the catalogue needs at least one story line");
    std::vector<ReadLine> lines;
    for (const auto& item : items) {
        const std::string file = SafeRelativeFile(item, root / "story");
        auto line = ReadSequence(root / "story" / file, content);
        if (!seen.insert(line.sequence->Story()).second) {
            item.Fail("a second sequence for story " + std::string(story::ToString(line.sequence->Story())));
        }
        content.sequences.push_back(line.sequence);
        lines.push_back(std::move(line));
    }
    for (const auto& line : lines) CheckMerge(line, content.sequences);
    return content;
}

} // namespace app
