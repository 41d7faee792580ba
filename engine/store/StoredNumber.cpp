/*
 * Turns stored text into a number or nothing: outer blanks go, the parse must consume the rest,
 * and the range is checked in a wider type before narrowing.
 */
#include "engine/store/StoredNumber.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace engine {

namespace {

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    // std::from_chars accepts no leading plus, so "+5" would be refused without this.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    return text;
}

} // namespace

std::optional<int> ParseStoredInt(std::string_view text) {
    text = Trim(text);
    if (text.empty()) return std::nullopt;
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    // 3000000000 parses as a long long and is turned away here; the cast would change its value.
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(value);
}

std::optional<float> ParseStoredFloat(std::string_view text) {
    text = Trim(text);
    if (text.empty()) return std::nullopt;
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    // std::from_chars also reads "inf" and "nan", and 1e39 fits a double but not a float.
    if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max()) return std::nullopt;
    return static_cast<float>(value);
}

} // namespace engine
