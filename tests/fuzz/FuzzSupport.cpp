/*
 * Backs the fuzz targets with files on disk and split inputs. The scratch folder lives in a
 * function's static, so the first call makes it and normal process exit removes it with all that
 * was written there.
 */
#include "fuzz/FuzzSupport.h"

#include "engine/core/Log.h"

#include <spdlog/logger.h>

#include <cstdlib>
#include <fstream>
#include <random>
#include <stdexcept>
#include <unistd.h>

namespace fuzz {

namespace {

struct ScratchFolder {
    std::filesystem::path path;
    ScratchFolder() {
        std::random_device rd;
        // The process id and a random number keep fuzzers running side by side out of each other's
        // folders.
        path = std::filesystem::temp_directory_path() / ("game-fuzz-" + std::to_string(::getpid()) + "-" + std::to_string(rd()));
        std::filesystem::create_directories(path);
    }
    ~ScratchFolder() {
        // With an error code, a failed removal is ignored instead of throwing out of the
        // destructor, which would end the process.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};

} // namespace

std::filesystem::path ContentDir() { return GAME_CONTENT_DIR; }

const std::filesystem::path& Scratch() {
    static const ScratchFolder folder;
    return folder.path;
}

void WriteFile(const std::filesystem::path& file, std::string_view bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A stream that failed to open stays failed, so this check catches that too.
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

void QuietLogs() {
    const char* keep = std::getenv("FUZZ_LOG");
    if (keep && std::string(keep) == "1") return;
    engine::Log::Host().set_level(spdlog::level::off);
    engine::Log::Game().set_level(spdlog::level::off);
}

std::pair<std::string, std::string> SplitFirstLine(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = Text(data, size);
    const auto end = text.find('\n');
    // "gifts.json\n{}" splits into "gifts.json" and "{}"; with no line break the whole input is
    // the name and the content is empty.
    if (end == std::string_view::npos) return {std::string(text), std::string()};
    return {std::string(text.substr(0, end)), std::string(text.substr(end + 1))};
}

} // namespace fuzz
