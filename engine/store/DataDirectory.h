#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace engine {

// The per-application persistent data directory and whole-file access in it.
class DataDirectory {
public:
    // Makes the folder when it is missing; one that cannot be made is logged, and writes to it fail.
    explicit DataDirectory(std::filesystem::path root);

    // The user's data directory for the game: $XDG_DATA_HOME/<app>, else ~/.local/share/<app>.
    static std::filesystem::path DefaultFor(const std::string& appName);

    const std::filesystem::path& Root() const { return root_; }
    std::filesystem::path PathOf(const std::string& relative) const;

    bool Exists(const std::string& relative) const;
    void CreateDirectory(const std::string& relative) const;
    // Reads a whole file; an unreadable file throws with its path.
    std::vector<unsigned char> ReadAllBytes(const std::string& relative) const;
    // Writes a whole file through a temporary, so readers never see half a file.
    void WriteAllBytes(const std::string& relative, const std::vector<unsigned char>& bytes) const;
    void AppendText(const std::string& relative, const std::string& text) const;

private:
    std::filesystem::path root_;
};

} // namespace engine
