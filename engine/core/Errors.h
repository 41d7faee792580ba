#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// A call made in a state that does not allow it ("LoadLevel called while other
// process is running").
class InvalidOperationError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// A value outside the range or enumeration a parameter accepts.
class ArgumentOutOfRangeError : public std::out_of_range {
public:
    explicit ArgumentOutOfRangeError(const std::string& parameter, const std::string& detail = {})
        : std::out_of_range(detail.empty() ? "Specified argument was out of the range of valid values. (Parameter '" + parameter + "')"
                                           : detail + " (Parameter '" + parameter + "')"),
          parameterName(parameter) {}
    std::string parameterName;
};

// A lookup of a key that a dictionary does not hold.
class KeyNotFoundError : public std::out_of_range {
public:
    explicit KeyNotFoundError(const std::string& key)
        : std::out_of_range("The given key '" + key + "' was not present in the dictionary.") {}
};

// An insertion of a key that a dictionary already holds.
class DuplicateKeyError : public std::invalid_argument {
public:
    explicit DuplicateKeyError(const std::string& key)
        : std::invalid_argument("An item with the same key has already been added. Key: " + key) {}
};

// An index outside a list.
class IndexOutOfRangeError : public std::out_of_range {
public:
    explicit IndexOutOfRangeError(long long index, long long size)
        : std::out_of_range("Index was out of range. Must be non-negative and less than the size of the collection. (index " +
                            std::to_string(index) + ", size " + std::to_string(size) + ")") {}
};

class NotImplementedError : public std::logic_error {
public:
    explicit NotImplementedError(const std::string& what = "The method or operation is not implemented.") : std::logic_error(what) {}
};

class NotSupportedError : public std::logic_error {
public:
    explicit NotSupportedError(const std::string& what = "Specified method is not supported.") : std::logic_error(what) {}
};

// Bad content: a data file that cannot be used, with the file and the place in it.
class ContentError : public std::runtime_error {
public:
    ContentError(const std::string& file, const std::string& place, const std::string& problem)
        : std::runtime_error(file + (place.empty() ? "" : " at " + place) + ": " + problem), file(file), place(place), problem(problem) {}
    std::string file;
    std::string place;
    std::string problem;
};

} // namespace engine
