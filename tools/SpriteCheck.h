#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace engine {
class Scene;
}

namespace tools {

// Collects the sprite names shipped content uses (level assets, skeleton
// attachments, images of built scenes) and tells which have no image in the
// generated sprites folder.
class SpriteCheck {
public:
    // Sprites named by a level scene file and the skeletons it loads.
    void AddSceneFile(const std::filesystem::path& contentRoot, const std::string& file);
    // Sprites on the images of a built scene, inactive ones included.
    void AddScene(const engine::Scene& scene);

    // Names without generated/sprites/<name>.png, sorted.
    std::vector<std::string> Missing(const std::filesystem::path& generatedRoot) const;
    std::size_t Count() const { return names_.size(); }

private:
    std::set<std::string> names_;
};

} // namespace tools
