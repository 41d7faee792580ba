#pragma once

// What every fuzz target shares: the shipped content, a scratch folder of its
// own, quiet logs, and inputs that name the file they stand for.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>

namespace fuzz {

// The shipped content folder the targets read around the fuzzed file.
std::filesystem::path ContentDir();

// A folder of this process, made on first use and removed at exit.
const std::filesystem::path& Scratch();

// Writes a whole file, making its folder.
void WriteFile(const std::filesystem::path& file, std::string_view bytes);

// Silences the game's and the host's log lines (every bad input logs one);
// FUZZ_LOG=1 in the environment keeps them.
void QuietLogs();

// Inputs of targets that read several files: the first line names the file,
// the rest is its content.
std::pair<std::string, std::string> SplitFirstLine(const std::uint8_t* data, std::size_t size);

inline std::string_view Text(const std::uint8_t* data, std::size_t size) { return {reinterpret_cast<const char*>(data), size}; }

} // namespace fuzz
