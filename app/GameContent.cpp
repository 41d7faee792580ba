#include "app/GameContent.h"

#include "engine/assets/JsonDocument.h"
#include "engine/core/Errors.h"

#include <set>

namespace app {

namespace {

std::string SafeRelativeFile(const engine::JsonNode& node, const std::filesystem::path& root) {
    const std::string file = node.AsString();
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
    if (!story) node.Fail("unknown story \"" + node.AsString() + "\"");
    return *story;
}

std::shared_ptr<story::LevelSequence> ReadSequence(const std::filesystem::path& file, const GameContent& content) {
    auto doc = engine::JsonDocument::Load(file);
    const auto root = doc->Root();
    root.AllowOnly({"story", "firstLevelIndex", "levels", "merge", "comment"});
    auto sequence = std::make_shared<story::LevelSequence>();
    sequence->m_story = ReadStory(root["story"]);
    sequence->m_firstLevelIndex = root.Int("firstLevelIndex", 0);
    for (const auto& level : root["levels"].Items()) {
        level.AllowOnly({"scene", "customization"});
        const auto sceneNode = level["scene"];
        const int buildIndex = content.BuildIndexOf(sceneNode.AsString());
        if (buildIndex < 0) sceneNode.Fail("scene \"" + sceneNode.AsString() + "\" is not in the build list");
        sequence->m_levels.push_back(std::make_shared<story::LevelDescription>(buildIndex, level.Bool("customization", false)));
    }
    if (auto merge = root.Find("merge")) {
        merge->AllowOnly({"story", "index"});
        sequence->m_mergeStory = ReadStory((*merge)["story"]);
        sequence->m_mergeIndex = merge->Int("index");
    }
    return sequence;
}

} // namespace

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
        if (content.BuildIndexOf(entry.name) >= 0) scene["name"].Fail("scene \"" + entry.name + "\" is listed twice");
        if (auto file = scene.Find("file")) entry.file = SafeRelativeFile(*file, root);
        content.scenes.push_back(std::move(entry));
    }

    auto catalogue = engine::JsonDocument::Load(root / "story" / "catalogue.json");
    catalogue->Root().AllowOnly({"sequences", "comment"});
    std::set<story::Story> seen;
    for (const auto& item : catalogue->Root()["sequences"].Items()) {
        const std::string file = SafeRelativeFile(item, root / "story");
        auto sequence = ReadSequence(root / "story" / file, content);
        if (!seen.insert(sequence->Story()).second) {
            item.Fail("a second sequence for story " + std::string(story::ToString(sequence->Story())));
        }
        content.sequences.push_back(std::move(sequence));
    }
    return content;
}

} // namespace app
