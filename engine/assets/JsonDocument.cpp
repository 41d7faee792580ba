/*
 * Turns JSON text into checked C++ values. JsonDocument::Load reads the bytes and Parse builds the
 * tree; Root then gives a JsonNode, and each step into a member or item makes a further node with
 * a longer path. The typed readers test the JSON type through Expect before converting, and their
 * failures end in Fail, which throws a ContentError with the file and path. Nodes point into the
 * document's tree and share ownership of the document, so they stay valid after the caller drops
 * it.
 */
#include "engine/assets/JsonDocument.h"

#include "engine/assets/JsonFaultFinder.h"
#include "engine/core/Errors.h"

#include <cmath>
#include <fstream>
#include <limits>
#include <set>
#include <sstream>

namespace engine {

const std::string& JsonNode::File() const { return doc_->File(); }

void JsonNode::Fail(const std::string& problem) const { throw ContentError(File(), Place(), problem); }

void JsonNode::Expect(bool ok, const char* kind) const {
    if (!ok) Fail(std::string("expected ") + kind + ", found " + value_->type_name());
}

// A value that is not an object counts as lacking the key, where operator[] and Find fail instead.
// A member holding null counts as present.
bool JsonNode::Has(const std::string& key) const { return value_->is_object() && value_->contains(key); }

JsonNode JsonNode::operator[](const std::string& key) const {
    Expect(value_->is_object(), "an object");
    auto it = value_->find(key);
    // The fault is placed at this object, since the missing member has no place of its own.
    if (it == value_->end()) Fail("missing member \"" + key + "\"");
    return JsonNode(doc_, &*it, path_ / key);
}

std::optional<JsonNode> JsonNode::Find(const std::string& key) const {
    Expect(value_->is_object(), "an object");
    auto it = value_->find(key);
    if (it == value_->end()) return std::nullopt;
    return JsonNode(doc_, &*it, path_ / key);
}

std::vector<JsonNode> JsonNode::Items() const {
    Expect(value_->is_array(), "an array");
    std::vector<JsonNode> out;
    out.reserve(value_->size());
    for (std::size_t i = 0; i < value_->size(); ++i) out.emplace_back(doc_, &(*value_)[i], path_ / i);
    return out;
}

std::vector<std::pair<std::string, JsonNode>> JsonNode::Members() const {
    Expect(value_->is_object(), "an object");
    std::vector<std::pair<std::string, JsonNode>> out;
    // nlohmann::json keeps object members sorted by key, so they come out in that order and not as
    // written in the file.
    for (auto it = value_->begin(); it != value_->end(); ++it) out.emplace_back(it.key(), JsonNode(doc_, &it.value(), path_ / it.key()));
    return out;
}

std::string JsonNode::AsString() const {
    Expect(value_->is_string(), "a string");
    return value_->get<std::string>();
}

int JsonNode::AsInt() const {
    // A number written 3.0 is stored as floating point and is refused here.
    Expect(value_->is_number_integer(), "an integer");
    // Read as unsigned, a value past the signed range would wrap to a negative one.
    if (value_->is_number_unsigned() && value_->get<unsigned long long>() > static_cast<unsigned long long>(INT32_MAX)) {
        Fail("integer out of range");
    }
    const auto v = value_->get<long long>();
    // Negative numbers are stored as signed, so this catches the low end: -3000000000 is below
    // -2147483648 and fails.
    if (v < INT32_MIN || v > INT32_MAX) Fail("integer out of range");
    return static_cast<int>(v);
}

double JsonNode::AsNumber() const {
    Expect(value_->is_number(), "a number");
    return value_->get<double>();
}

namespace {
// The items of an array of floats, between `least` and `most` of them.
std::vector<float> Floats(const JsonNode& node, std::size_t least, std::size_t most, const char* shape) {
    const auto items = node.Items();
    if (items.size() < least || items.size() > most) node.Fail(std::string("expected ") + shape);
    std::vector<float> out;
    for (const auto& item : items) {
        const double value = item.AsNumber();
        // Checked before the cast because converting a double outside float's range is undefined:
        // 1e39 exceeds about 3.4e38 and fails at its own item. The negated comparison would also
        // refuse NaN.
        if (!(std::fabs(value) <= static_cast<double>(std::numeric_limits<float>::max()))) item.Fail("the number is out of range");
        out.push_back(static_cast<float>(value));
    }
    return out;
}
} // namespace

Vec2 JsonNode::AsVec2() const {
    const auto v = Floats(*this, 2, 2, "[x, y]");
    return {v[0], v[1]};
}

Vec3 JsonNode::AsVec3() const {
    const auto v = Floats(*this, 2, 3, "[x, y] or [x, y, z]");
    return {v[0], v[1], v.size() > 2 ? v[2] : 0.0f};
}

Color JsonNode::AsColor() const {
    const auto v = Floats(*this, 3, 4, "[r, g, b] or [r, g, b, a]");
    return {v[0], v[1], v[2], v.size() > 3 ? v[3] : 1.0f};
}

bool JsonNode::AsBool() const {
    Expect(value_->is_boolean(), "true or false");
    return value_->get<bool>();
}

std::string JsonNode::String(const std::string& key, std::optional<std::string> fallback) const {
    // The fallback stands in only for an absent member; one that is present with the wrong type,
    // null included, still fails. With no fallback the member is required.
    if (fallback && !Has(key)) return *fallback;
    return (*this)[key].AsString();
}

int JsonNode::Int(const std::string& key, std::optional<int> fallback) const {
    if (fallback && !Has(key)) return *fallback;
    return (*this)[key].AsInt();
}

double JsonNode::Number(const std::string& key, std::optional<double> fallback) const {
    if (fallback && !Has(key)) return *fallback;
    return (*this)[key].AsNumber();
}

bool JsonNode::Bool(const std::string& key, std::optional<bool> fallback) const {
    if (fallback && !Has(key)) return *fallback;
    return (*this)[key].AsBool();
}

void JsonNode::AllowOnly(std::initializer_list<const char*> keys) const {
    Expect(value_->is_object(), "an object");
    std::set<std::string> allowed(keys.begin(), keys.end());
    for (auto it = value_->begin(); it != value_->end(); ++it) {
        // A node is built for the offending member so that the fault points at it, not at the
        // object around it.
        if (!allowed.count(it.key())) JsonNode(doc_, &it.value(), path_ / it.key()).Fail("unknown member \"" + it.key() + "\"");
    }
}

std::shared_ptr<const JsonDocument> JsonDocument::Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw ContentError(file.string(), "", "cannot be read");
    std::stringstream buffer;
    buffer << in.rdbuf();
    return Parse(buffer.str(), file.string());
}

std::shared_ptr<const JsonDocument> JsonDocument::Parse(const std::string& text, std::string fileName) {
    try {
        // The name is copied, not moved, because the handler below still needs it when parsing
        // throws.
        return std::make_shared<JsonDocument>(fileName, nlohmann::json::parse(text));
    } catch (const nlohmann::json::exception& e) {
        auto [place, what] = JsonFaultFinder::Describe(text, e);
        throw ContentError(fileName, place, what);
    }
}

} // namespace engine
