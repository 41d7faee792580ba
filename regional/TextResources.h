#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace regional {

// Text resources of the game by name: files "<name>.txt" in the folder "text" of the content.
class TextResources {
public:
    explicit TextResources(std::filesystem::path contentRoot) : root_(std::move(contentRoot)) {}

    const std::filesystem::path& ContentRoot() const { return root_; }
    // The whole text, or nothing (reported) when the resource cannot be read.
    std::optional<std::string> Load(const std::string& name) const;

private:
    std::filesystem::path root_;
};

} // namespace regional
