/*
 * Checks and extracts single values from parsed JSON, adding each fault to a problem list owned by
 * the caller. The Read methods look a key up through Member, treat absence as normal, and write
 * the output only after the type and range checks pass. Child builds the pointer that tells where
 * a fault lies.
 */
#include "platform/ConfigReader.h"

#include <cmath>
#include <limits>

namespace platform {

// The list is held by reference, so it must outlive the reader.
ConfigReader::ConfigReader(std::string file, std::vector<engine::ContentError>& problems)
    : file_(std::move(file)), problems_(problems) {}

void ConfigReader::Problem(const std::string& pointer, const std::string& what) {
    // The document root has an empty pointer, which is shown as "/" to stay visible in messages.
    problems_.emplace_back(file_, pointer.empty() ? std::string("/") : pointer, what);
}

std::string ConfigReader::Child(const std::string& pointer, const std::string& key) {
    std::string escaped;
    // Escaping in a single pass keeps the inserted "~" from being escaped again: key "a/b~c" under
    // "/x" becomes "/x/a~1b~0c".
    for (char c : key) {
        if (c == '~') escaped += "~0";
        else if (c == '/') escaped += "~1";
        else escaped += c;
    }
    return pointer + "/" + escaped;
}

const nlohmann::json* ConfigReader::Member(const nlohmann::json& object, const std::string& key) const {
    auto it = object.find(key);
    // The pointer leads into the caller's document and is valid only while that element exists.
    return it == object.end() ? nullptr : &*it;
}

void ConfigReader::ReadBool(const nlohmann::json& object, const std::string& pointer, const std::string& key, bool& out) {
    const auto* value = Member(object, key);
    if (!value) return;
    if (!value->is_boolean()) return Problem(Child(pointer, key), "expected true or false");
    out = value->get<bool>();
}

void ConfigReader::ReadSeconds(const nlohmann::json& object, const std::string& pointer, const std::string& key, double& out) {
    const auto* value = Member(object, key);
    if (!value) return;
    if (!value->is_number()) return Problem(Child(pointer, key), "expected a number of seconds");
    const double seconds = value->get<double>();
    // Zero is accepted; negative and non-finite numbers are reported and leave the default in
    // place.
    if (!std::isfinite(seconds) || seconds < 0) return Problem(Child(pointer, key), "expected a number of seconds of 0 or more");
    out = seconds;
}

void ConfigReader::ReadInt(const nlohmann::json& object, const std::string& pointer, const std::string& key, int& out,
                           int minimum) {
    const auto* value = Member(object, key);
    if (!value) return;
    const auto where = Child(pointer, key);
    if (!value->is_number_integer()) return Problem(where, "expected a whole number");
    // Unsigned values beyond the signed range are too large anyway.
    const long long n = value->is_number_unsigned() && value->get<unsigned long long>() > std::numeric_limits<long long>::max()
                            ? std::numeric_limits<long long>::max()
                            : value->get<long long>();
    // The test is done in long long, before the narrowing cast: 3000000000 exceeds the int maximum
    // of 2147483647 and is reported instead of wrapping.
    if (n < minimum || n > std::numeric_limits<int>::max()) {
        return Problem(where, "expected a whole number of " + std::to_string(minimum) + " or more");
    }
    out = static_cast<int>(n);
}

void ConfigReader::ReadString(const nlohmann::json& object, const std::string& pointer, const std::string& key, std::string& out) {
    const auto* value = Member(object, key);
    if (!value) return;
    if (!value->is_string()) return Problem(Child(pointer, key), "expected a text");
    out = value->get<std::string>();
}

// Null alone does not mean a fault: an absent key also returns null, but adds no problem.
const nlohmann::json* ConfigReader::ReadObject(const nlohmann::json& object, const std::string& pointer, const std::string& key) {
    const auto* value = Member(object, key);
    if (!value) return nullptr;
    if (!value->is_object()) {
        Problem(Child(pointer, key), "expected an object");
        return nullptr;
    }
    return value;
}

void ConfigReader::CheckKeys(const nlohmann::json& object, const std::string& pointer, std::initializer_list<const char*> known) {
    for (const auto& [key, value] : object.items()) {
        bool found = false;
        for (const char* k : known) found = found || key == k;
        if (!found) Problem(Child(pointer, key), "unknown key (ignored)");
    }
}

} // namespace platform
