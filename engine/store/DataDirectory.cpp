/*
 * Maps relative names to paths under one root folder and reads or writes whole files there. The
 * file methods go through PathOf, which keeps names below the root, and the two writers make
 * missing parent folders first.
 */
#include "engine/store/DataDirectory.h"

#include "engine/core/Log.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace engine {

DataDirectory::DataDirectory(std::filesystem::path root) : root_(std::move(root)) {
    // A folder that cannot be made is reported, not fatal: every write to it fails and says so.
    std::error_code ec;
    std::filesystem::create_directories(root_, ec);
    if (ec) Log::Host().error("Cannot make the data folder {}: {}", root_.string(), ec.message());
}

std::filesystem::path DataDirectory::DefaultFor(const std::string& appName) {
    // A variable that is set but empty counts as unset; with neither variable the system's
    // temporary folder is used.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / appName;
    if (const char* home = std::getenv("HOME"); home && *home) return std::filesystem::path(home) / ".local" / "share" / appName;
    return std::filesystem::temp_directory_path() / appName;
}

std::filesystem::path DataDirectory::PathOf(const std::string& relative) const {
    std::filesystem::path rel(relative);
    // Joining the root with an absolute path would drop the root, so "/saves/a.dat" is first cut
    // to "saves/a.dat".
    if (rel.is_absolute()) rel = rel.relative_path();
    for (const auto& part : rel) {
        // Refuses ".." anywhere in the name, even in "a/../b", which would stay inside.
        if (part == "..") throw std::invalid_argument("Path leaves the data directory: " + relative);
    }
    return root_ / rel;
}

bool DataDirectory::Exists(const std::string& relative) const { return std::filesystem::exists(PathOf(relative)); }

void DataDirectory::CreateDirectory(const std::string& relative) const { std::filesystem::create_directories(PathOf(relative)); }

std::vector<unsigned char> DataDirectory::ReadAllBytes(const std::string& relative) const {
    const auto path = PathOf(relative);
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("Cannot read " + path.string());
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void DataDirectory::WriteAllBytes(const std::string& relative, const std::vector<unsigned char>& bytes) const {
    const auto path = PathOf(relative);
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
    // The temporary lies in the same folder as the target, so the rename stays within one file
    // system and replaces the old file in one step.
    auto temp = path;
    temp += ".tmp";
    {
        // The block ends the stream's life before the rename, so buffered bytes go out under the
        // temporary name first.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) throw std::runtime_error("Cannot write " + temp.string());
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out) throw std::runtime_error("Cannot write " + temp.string());
    }
    std::filesystem::rename(temp, path);
}

void DataDirectory::AppendText(const std::string& relative, const std::string& text) const {
    const auto path = PathOf(relative);
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
    // Appends straight to the file, without a temporary.
    std::ofstream out(path, std::ios::binary | std::ios::app);
    if (!out) throw std::runtime_error("Cannot write " + path.string());
    out << text;
}

} // namespace engine
