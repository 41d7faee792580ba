#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <string>

namespace app {

// A coloring page, known by its index in the book. Its text is the decimal
// index, as stored keys and file names use it.
class PageID {
public:
    constexpr PageID() = default;
    constexpr explicit PageID(std::int32_t index) : index_(index) {}

    constexpr std::int32_t Index() const { return index_; }
    constexpr bool operator==(const PageID&) const = default;
    // Book order, so ids can key ordered maps and sort.
    constexpr std::strong_ordering operator<=>(const PageID&) const = default;
    std::string ToString() const { return std::to_string(index_); }

private:
    std::int32_t index_ = 0;
};

} // namespace app

template <>
struct std::hash<app::PageID> {
    std::size_t operator()(const app::PageID& id) const noexcept { return std::hash<std::int32_t>{}(id.Index()); }
};
