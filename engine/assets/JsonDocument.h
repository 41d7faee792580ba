#pragma once

#include "engine/core/Math.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class JsonDocument;

// A place in a JSON content file. Every accessor that finds the data wrong
// fails with a ContentError naming the file, the place (a JSON pointer) and
// what is wrong.
class JsonNode {
public:
    JsonNode(std::shared_ptr<const JsonDocument> doc, const nlohmann::json* value, nlohmann::json::json_pointer path)
        : doc_(std::move(doc)), value_(value), path_(std::move(path)) {}

    const nlohmann::json& Value() const { return *value_; }
    std::string Place() const { return path_.empty() ? "/" : path_.to_string(); }
    const std::string& File() const;

    bool Has(const std::string& key) const;
    JsonNode operator[](const std::string& key) const; // required member
    std::optional<JsonNode> Find(const std::string& key) const;
    std::vector<JsonNode> Items() const;               // array elements
    std::vector<std::pair<std::string, JsonNode>> Members() const;

    std::string AsString() const;
    int AsInt() const;
    double AsNumber() const;
    bool AsBool() const;
    // Vectors and colours as arrays of numbers that fit a float: [x, y];
    // [x, y] or [x, y, z] (z 0 when left out); [r, g, b] or [r, g, b, a] (a 1).
    Vec2 AsVec2() const;
    Vec3 AsVec3() const;
    Color AsColor() const;
    bool IsObject() const { return value_->is_object(); }
    bool IsArray() const { return value_->is_array(); }

    std::string String(const std::string& key, std::optional<std::string> fallback = std::nullopt) const;
    int Int(const std::string& key, std::optional<int> fallback = std::nullopt) const;
    double Number(const std::string& key, std::optional<double> fallback = std::nullopt) const;
    bool Bool(const std::string& key, std::optional<bool> fallback = std::nullopt) const;

    [[noreturn]] void Fail(const std::string& problem) const;
    // Rejects members outside the given list, which are usually misspellings.
    void AllowOnly(std::initializer_list<const char*> keys) const;

private:
    void Expect(bool ok, const char* kind) const;
    std::shared_ptr<const JsonDocument> doc_;
    const nlohmann::json* value_;
    nlohmann::json::json_pointer path_;
};

// A parsed JSON content file.
class JsonDocument : public std::enable_shared_from_this<JsonDocument> {
public:
    // Reads and parses a file; a syntax error is reported with its line and column.
    static std::shared_ptr<const JsonDocument> Load(const std::filesystem::path& file);
    static std::shared_ptr<const JsonDocument> Parse(const std::string& text, std::string fileName);

    const std::string& File() const { return file_; }
    JsonNode Root() const { return JsonNode(shared_from_this(), &root_, nlohmann::json::json_pointer()); }

    JsonDocument(std::string file, nlohmann::json root) : file_(std::move(file)), root_(std::move(root)) {}

private:
    std::string file_;
    nlohmann::json root_;
};

} // namespace engine
