/*
 * Explains why a JSON text failed to parse and where. Describe takes the position from a
 * parse_error directly; for other exceptions it runs the text again through FaultSax, by way of
 * Find, to recover one. LineAndColumn turns the byte offset from either route into readable words.
 */
#include "engine/assets/JsonFaultFinder.h"

#include <algorithm>

#include <nlohmann/json.hpp>

namespace engine {

namespace {

// Accepts everything and remembers the first error with its position.
struct FaultSax : nlohmann::json_sax<nlohmann::json> {
    std::optional<JsonFaultFinder::Fault> fault;

    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return true; }
    bool key(string_t&) override { return true; }
    bool end_object() override { return true; }
    bool start_array(std::size_t) override { return true; }
    bool end_array() override { return true; }
    bool parse_error(std::size_t position, const std::string& lastToken, const nlohmann::json::exception& ex) override {
        std::string what = ex.what();
        // Drops the library's bracketed prefix, so "[json.exception.out_of_range.406] number
        // overflow" becomes "number overflow".
        if (auto close = what.find("] "); close != std::string::npos) what = what.substr(close + 2);
        // The position counts bytes read through the end of the token, so the token's length is
        // taken off: in {"a": 1e400} the token ends at 11 and is 5 long, giving offset 6. If the
        // token text is longer than the position, the start is 0.
        const std::size_t start = position >= lastToken.size() ? position - lastToken.size() : 0;
        fault = JsonFaultFinder::Fault{start, what};
        return false;
    }
};

} // namespace

std::optional<JsonFaultFinder::Fault> JsonFaultFinder::Find(std::string_view text) {
    FaultSax sax;
    // The returned flag is not needed: a text without errors leaves fault empty.
    nlohmann::json::sax_parse(text.begin(), text.end(), &sax);
    return sax.fault;
}

std::string JsonFaultFinder::LineAndColumn(std::string_view text, std::size_t offset) {
    std::size_t line = 1, column = 1;
    // Columns count bytes, so a two-byte UTF-8 character advances the column by 2. An offset past
    // the end stops at the end of the text.
    for (std::size_t i = 0; i < offset && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

JsonFaultFinder::Explained JsonFaultFinder::Describe(std::string_view text, const nlohmann::json::exception& error) {
    if (const auto* parse = dynamic_cast<const nlohmann::json::parse_error*>(&error)) {
        // The byte position points just past the offending character.
        const std::size_t at = std::min<std::size_t>(parse->byte > 0 ? parse->byte - 1 : 0, text.size());
        std::string what = parse->what();
        // Cuts the library's own position text in front of the message, since the place is
        // returned separately.
        if (const auto pos = what.find("syntax error"); pos != std::string::npos) what = what.substr(pos);
        return {LineAndColumn(text, at), what};
    }
    // A number too large for a double ("1e400") is reported without a place; find it.
    const auto fault = Find(text);
    return {fault ? LineAndColumn(text, fault->offset) : std::string(), fault ? fault->what : std::string(error.what())};
}

} // namespace engine
