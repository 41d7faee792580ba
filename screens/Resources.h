#pragma once

#include "screens/ObjectTemplate.h"

#include <map>
#include <memory>
#include <string>

namespace screens {

// The object templates of the game by resource path ("Screens/Settings").
// The game's set-up code registers them; screen references load them.
class Resources {
public:
    // A path registered twice is refused with a duplicate-key error.
    static void Register(std::string path, ObjectTemplate::Builder builder);
    static bool Contains(const std::string& path);
    // A path that names no template fails with a missing-key error.
    static std::shared_ptr<const ObjectTemplate> Load(const std::string& path);
    // Gives a loaded template back; the handle is empty afterwards.
    static void UnloadAsset(std::shared_ptr<const ObjectTemplate>& asset) { asset.reset(); }

    // Forgets every template. A fresh host run inside one process (a test) starts from here.
    static void Reset();

private:
    static std::map<std::string, std::shared_ptr<const ObjectTemplate>>& Table();
};

} // namespace screens
