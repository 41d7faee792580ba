#pragma once

#include "engine/ui/Sprite.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace engine {
class JsonNode;
}

namespace engine::skeleton {

class SkeletonData;

// Reads skeleton data from the game's JSON format (docs/skeleton.md). A bad
// file fails with a ContentError naming the file, the place in it and the
// problem. Attachment pictures are named by "image"; the resolver turns a name
// into a sprite (by default a sprite of that name without a texture).
class SkeletonJson {
public:
    using SpriteResolver = std::function<ui::SpritePtr(const std::string& image)>;

    static std::shared_ptr<SkeletonData> Load(const std::filesystem::path& file, const SpriteResolver& resolver = {});
    static std::shared_ptr<SkeletonData> Parse(const std::string& text, const std::string& fileName,
                                               const SpriteResolver& resolver = {});
    static std::shared_ptr<SkeletonData> Read(const JsonNode& root, const SpriteResolver& resolver = {});
};

} // namespace engine::skeleton
