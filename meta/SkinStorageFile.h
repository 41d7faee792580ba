#pragma once

#include <filesystem>
#include <memory>

namespace meta {

class SkinStorage;

// Reads a skin storage from a content file (docs/levels.md): a fixed skin or a
// combination of one skin per slot; faults name the file and the place.
class SkinStorageFile {
public:
    static std::shared_ptr<SkinStorage> Load(const std::filesystem::path& file);
};

} // namespace meta
