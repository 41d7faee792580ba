#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace regional {

// Text resources of the game by name: files "<name>.txt" in the folder "text" of the content.
class TextResources {
public:
    // The content root; set once by the game's start-up (tests point it at their own folder).
    static void SetContentRoot(std::filesystem::path root);
    static const std::filesystem::path& ContentRoot();
    // The whole text, or nothing (reported) when the resource cannot be read.
    static std::optional<std::string> Load(const std::string& name);

private:
    static std::filesystem::path& Root();
};

} // namespace regional
