#pragma once

#include "engine/gfx/Image.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine::draw {

// Pictures by sprite name, read on first use from "<folder>/<name>.png". A
// name without a file, or with a file that cannot be read, answers null and
// is remembered, so the file system is asked once per name.
class SpriteLibrary {
public:
    explicit SpriteLibrary(std::filesystem::path folder = {});

    const std::filesystem::path& Folder() const { return folder_; }
    std::shared_ptr<const gfx::Image> Find(const std::string& name);
    // Names asked for that have no picture, in alphabetical order.
    std::vector<std::string> MissingNames() const;

private:
    std::filesystem::path folder_;
    std::map<std::string, std::shared_ptr<const gfx::Image>> images_;
};

} // namespace engine::draw
