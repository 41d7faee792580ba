/*
 * Hands out ids in order of first use: an id is the name's index in the vector, and the map leads
 * from the name back to it.
 */
#include "engine/gfx/ShaderProperty.h"

#include <stdexcept>
#include <unordered_map>
#include <vector>

namespace engine::gfx {

namespace {
struct Registry {
    std::unordered_map<std::string, int> ids;
    std::vector<std::string> names;
};
Registry& Names() {
    static Registry registry;
    return registry;
}
} // namespace

int ShaderProperty::ID(std::string_view name) {
    auto& r = Names();
    auto it = r.ids.find(std::string(name));
    if (it != r.ids.end()) return it->second;
    const int id = static_cast<int>(r.names.size());
    r.names.emplace_back(name);
    r.ids.emplace(std::string(name), id);
    return id;
}

// The returned reference holds only until ID adds another name, because growing the vector may
// move the strings.
const std::string& ShaderProperty::Name(int id) {
    auto& r = Names();
    if (id < 0 || id >= static_cast<int>(r.names.size())) throw std::out_of_range("unknown shader property id");
    return r.names[static_cast<std::size_t>(id)];
}

} // namespace engine::gfx
