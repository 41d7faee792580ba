#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

namespace engine {

// An int from stored JSON: a whole number that fits, or std::out_of_range /
// a type error. A plain get<int>() wraps 2^64 - 1 to -1 without a word.
inline int CheckedInt(const nlohmann::json& value) {
    if (!value.is_number_integer()) throw std::invalid_argument("expected a whole number, found " + std::string(value.type_name()));
    if (value.is_number_unsigned()) {
        if (value.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) {
            throw std::out_of_range("number out of range: " + value.dump());
        }
        return static_cast<int>(value.get<std::uint64_t>());
    }
    const auto v = value.get<std::int64_t>();
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) throw std::out_of_range("number out of range: " + value.dump());
    return static_cast<int>(v);
}

// An int64 from stored JSON: a whole number that fits, or std::out_of_range /
// a type error. A plain get<std::int64_t>() of 1e300 is undefined behaviour.
inline std::int64_t CheckedInt64(const nlohmann::json& value) {
    if (!value.is_number_integer()) throw std::invalid_argument("expected a whole number, found " + std::string(value.type_name()));
    if (value.is_number_unsigned() && value.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
        throw std::out_of_range("number out of range: " + value.dump());
    }
    return value.get<std::int64_t>();
}

} // namespace engine
