/*
 * Splits version text at its dots, reads the first three pieces as numbers, and turns a version
 * back into text or a hash. Bad text never throws; it yields zeros.
 */
#include "progress/VersionCode.h"

#include <charconv>
#include <vector>

namespace app {

namespace {

// Trims blanks and one leading plus, then demands that the rest is a number: " +7" gives 7, while
// "3b", an empty piece and 3000000000, which overflows, give 0.
std::int32_t ParsePart(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r' || text.back() == '\n')) text.remove_suffix(1);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || text.empty()) return 0;
    return value;
}

} // namespace

VersionCode::VersionCode(std::string_view version) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    while (true) {
        const auto dot = version.find('.', start);
        // Empty pieces are kept so that later ones hold their place: "1..2" becomes 1.0.2.
        pieces.push_back(version.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
    // The loop pushes a piece before it can end, so pieces[0] exists even for empty text.
    Major = ParsePart(pieces[0]);
    if (pieces.size() > 1) Minor = ParsePart(pieces[1]);
    if (pieces.size() > 2) Patch = ParsePart(pieces[2]);
}

std::string VersionCode::ToString() const { return std::to_string(Major) + "." + std::to_string(Minor) + "." + std::to_string(Patch); }

std::int32_t VersionCode::HashCode() const {
    // 32-bit wrap-around arithmetic, as the stored hash has always been computed.
    std::uint32_t hash = static_cast<std::uint32_t>(Major) * 397u;
    // For 1.2.3: 397 xor 2 is 399, times 397 is 158403, xor 3 is 158400.
    hash ^= static_cast<std::uint32_t>(Minor);
    hash *= 397u;
    hash ^= static_cast<std::uint32_t>(Patch);
    return static_cast<std::int32_t>(hash);
}

} // namespace app
