/*
 * Builds a skin storage from a JSON file, with the "kind" string deciding between the simple and
 * the combined type. Each branch first limits the fields to those of its kind, then reads them.
 */
#include "meta/SkinStorageFile.h"

#include "engine/assets/JsonDocument.h"
#include "meta/CombinedSkinStorage.h"
#include "meta/SimpleSkinStorage.h"

namespace meta {

std::shared_ptr<SkinStorage> SkinStorageFile::Load(const std::filesystem::path& file) {
    const auto root = engine::JsonDocument::Load(file)->Root();
    const std::string kind = root.String("kind");
    if (kind == "simple") {
        root.AllowOnly({"comment", "kind", "skin"});
        auto storage = std::make_shared<SimpleSkinStorage>();
        // The skin name may be left out, while "storageKey" below has no fallback.
        storage->m_skinName = root.String("skin", "");
        return storage;
    }
    // Fail must not return: everything after this line treats the file as combined.
    if (kind != "combined") root["kind"].Fail("\"" + kind + "\" is not one of simple, combined");
    root.AllowOnly({"comment", "kind", "storageKey", "defaults"});
    auto storage = std::make_shared<CombinedSkinStorage>();
    storage->m_storageKey = root.String("storageKey");
    // Stored choices live under this key: an empty one would collide with other settings.
    if (storage->m_storageKey.empty()) root["storageKey"].Fail("a combined skin needs a storage key");
    const auto defaults = root["defaults"].Items();
    if (defaults.empty()) root["defaults"].Fail("a combined skin needs one default skin per slot");
    for (const auto& d : defaults) storage->m_defaultSkins.push_back(d.AsString());
    // The number of slots follows from the list, so three defaults give a combination size of 3.
    storage->m_combinationSize = static_cast<int>(storage->m_defaultSkins.size());
    return storage;
}

} // namespace meta
