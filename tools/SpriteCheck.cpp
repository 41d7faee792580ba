/*
 * Gathers sprite names into two sets and then compares them with what exists. Names in use come
 * from scene files, the skeletons those list, and the images of built scenes; manifest names are
 * kept apart. The search for missing image files looks at the used names alone, while the caption
 * search takes both sets. Both queries see only what was added before they are called.
 */
#include "tools/SpriteCheck.h"

#include "engine/assets/JsonDocument.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextTable.h"

namespace tools {

void SpriteCheck::AddSceneFile(const std::filesystem::path& contentRoot, const std::string& file) {
    const auto doc = engine::JsonDocument::Load(contentRoot / file);
    const auto assets = doc->Root().Find("assets");
    if (!assets) return;
    if (auto sprites = assets->Find("sprites"))
        for (const auto& [name, node] : sprites->Members()) names_.insert(name);
    if (auto skeletons = assets->Find("skeletons")) {
        for (const auto& [name, node] : skeletons->Members()) {
            // The node's value is the skeleton file's path relative to the content root; its key
            // is only the name the scene gives it.
            const auto skeleton = engine::JsonDocument::Load(contentRoot / node.AsString());
            const auto skins = skeleton->Root().Find("skins");
            if (!skins) continue;
            for (const auto& [skin, slots] : skins->Members())
                for (const auto& [slot, attachments] : slots.Members())
                    for (const auto& [attachment, value] : attachments.Members()) names_.insert(value.String("image", attachment));
        }
    }
}

void SpriteCheck::AddScene(const engine::Scene& scene) {
    for (const auto& root : scene.RootNodes())
        for (const auto* image : root->GetComponentsInChildren<engine::ui::Image>(true))
            if (image->GetSprite() && !image->GetSprite()->name.empty()) names_.insert(image->GetSprite()->name);
}

void SpriteCheck::AddManifest(const std::filesystem::path& file) {
    const auto doc = engine::JsonDocument::Load(file);
    // Kept out of names_, so manifest entries that no scene uses change neither Missing nor Count.
    for (const auto& [name, node] : doc->Root()["sprites"].Members()) manifest_.insert(name);
}

std::vector<std::string> SpriteCheck::WithoutCaption(const engine::ui::TextTable& texts) const {
    // Merging into a set reports a name that is both used and in the manifest once, and keeps the
    // result sorted.
    std::set<std::string> all = manifest_;
    all.insert(names_.begin(), names_.end());
    std::vector<std::string> missing;
    for (const auto& name : all)
        if (!texts.HasCaption(name)) missing.push_back(name);
    return missing;
}

std::vector<std::string> SpriteCheck::Missing(const std::filesystem::path& generatedRoot) const {
    std::vector<std::string> missing;
    for (const auto& name : names_)
        if (!std::filesystem::exists(generatedRoot / "sprites" / (name + ".png"))) missing.push_back(name);
    return missing;
}

} // namespace tools
