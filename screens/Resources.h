#pragma once

#include "screens/ObjectTemplate.h"

#include <map>
#include <memory>
#include <string>

namespace screens {

// The object templates of one game by resource path ("Screens/Settings").
// The game's set-up code registers them; its screen references load them.
class Resources {
public:
    // A path registered twice is refused with a duplicate-key error.
    void Register(std::string path, ObjectTemplate::Builder builder);
    bool Contains(const std::string& path) const;
    // A path that names no template fails with a missing-key error.
    std::shared_ptr<const ObjectTemplate> Load(const std::string& path) const;
    // Gives a loaded template back; the handle is empty afterwards.
    static void UnloadAsset(std::shared_ptr<const ObjectTemplate>& asset) { asset.reset(); }

private:
    std::map<std::string, std::shared_ptr<const ObjectTemplate>> table;
};

} // namespace screens
