/*
 * Maps each path to one shared, immutable template, so repeated loads of a path return the same
 * object.
 */
#include "screens/Resources.h"

#include "engine/core/Errors.h"

namespace screens {

void Resources::Register(std::string path, ObjectTemplate::Builder builder) {
    if (table.count(path) > 0) throw engine::DuplicateKeyError(path);
    auto asset = std::make_shared<const ObjectTemplate>(path, std::move(builder));
    table.emplace(std::move(path), std::move(asset));
}

bool Resources::Contains(const std::string& path) const { return table.count(path) > 0; }

std::shared_ptr<const ObjectTemplate> Resources::Load(const std::string& path) const {
    auto it = table.find(path);
    if (it == table.end()) throw engine::KeyNotFoundError(path);
    // The table keeps its own reference, so UnloadAsset empties only the caller's handle.
    return it->second;
}

} // namespace screens
