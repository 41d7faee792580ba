#pragma once

#include <optional>
#include <string_view>

namespace engine {

// Reads an integer that was stored as text ("12", " -3 "); nothing else in the
// text, and a value that fits an int, or no value.
std::optional<int> ParseStoredInt(std::string_view text);
// The same for a float ("1.5").
std::optional<float> ParseStoredFloat(std::string_view text);

} // namespace engine
