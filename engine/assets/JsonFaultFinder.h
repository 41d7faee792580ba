#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Finds where a JSON text goes wrong, for faults the parser reports without
// a place of its own (a number too large for any number type, "1e400").
class JsonFaultFinder {
public:
    struct Fault {
        std::size_t offset = 0; // byte where the offending token starts
        std::string what;       // the parser's message, without its prefix
    };

    static std::optional<Fault> Find(std::string_view text);
    // Where a failed parse of `text` went wrong ("line 3, column 7", or empty
    // when it cannot be told) and what, from the parser's exception.
    struct Explained {
        std::string place;
        std::string what;
    };
    static Explained Describe(std::string_view text, const nlohmann::json::exception& error);
    // "line 3, column 7" of a byte offset.
    static std::string LineAndColumn(std::string_view text, std::size_t offset);
};

} // namespace engine
