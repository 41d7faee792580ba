#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace engine {
class Scene;
}
namespace engine::ui {
class TextTable;
}

namespace tools {

// Collects the sprite names shipped content uses (level assets, skeleton
// attachments, images of built scenes) and tells which have no image in the
// generated sprites folder, and which of them, or of the sprite manifest, have
// no caption in a language's text set.
class SpriteCheck {
public:
    // Sprites named by a level scene file and the skeletons it loads.
    void AddSceneFile(const std::filesystem::path& contentRoot, const std::string& file);
    // Sprites on the images of a built scene, inactive ones included.
    void AddScene(const engine::Scene& scene);

    // The sprites of the manifest (art/sprites/sprites.json): every sprite the game may draw.
    void AddManifest(const std::filesystem::path& file);

    // Names without generated/sprites/<name>.png, sorted.
    std::vector<std::string> Missing(const std::filesystem::path& generatedRoot) const;
    // Used or manifest names the text set has no caption for, sorted: a front-end without
    // pictures would show nothing in their place.
    std::vector<std::string> WithoutCaption(const engine::ui::TextTable& texts) const;
    std::size_t Count() const { return names_.size(); }

private:
    std::set<std::string> names_;
    std::set<std::string> manifest_;
};

} // namespace tools
