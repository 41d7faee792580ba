/*
 * Turns a sprite name into a decoded PNG from one folder and keeps the answer in a map for as long
 * as the library lives. Find fills that map and MissingNames reads the null entries back out of
 * it, so a name can be reported there only after Find was asked for it.
 */
#include "engine/draw/SpriteLibrary.h"

#include "engine/core/Log.h"
#include "engine/gfx/Png.h"

#include <system_error>

namespace engine::draw {

namespace {

// Sprite names come from content: one that could leave the folder is not looked up.
bool SafeName(const std::string& name) {
    if (name.empty() || name == "." || name == "..") return false;
    return name.find('/') == std::string::npos && name.find('\\') == std::string::npos && name.find('\0') == std::string::npos;
}

} // namespace

SpriteLibrary::SpriteLibrary(std::filesystem::path folder) : folder_(std::move(folder)) {}

std::shared_ptr<const gfx::Image> SpriteLibrary::Find(const std::string& name) {
    if (auto it = images_.find(name); it != images_.end()) return it->second;
    std::shared_ptr<const gfx::Image> image;
    if (!folder_.empty() && SafeName(name)) {
        const auto path = folder_ / (name + ".png");
        // With an error code the check answers false instead of throwing when the path cannot be
        // examined.
        std::error_code error;
        if (std::filesystem::is_regular_file(path, error)) {
            try {
                image = gfx::Png::Load(path);
            } catch (const std::exception& e) {
                Log::Host().error("Sprite \"{}\" is unreadable ({}): {}", name, path.string(), e.what());
            }
        }
    }
    // Null is stored too, so a file added later is not picked up.
    images_.emplace(name, image);
    return image;
}

std::vector<std::string> SpriteLibrary::MissingNames() const {
    std::vector<std::string> names;
    for (const auto& [name, image] : images_) {
        if (!image) names.push_back(name);
    }
    return names;
}

} // namespace engine::draw
