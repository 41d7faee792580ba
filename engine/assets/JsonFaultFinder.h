#pragma once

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
    // "line 3, column 7" of a byte offset.
    static std::string LineAndColumn(std::string_view text, std::size_t offset);
};

} // namespace engine
