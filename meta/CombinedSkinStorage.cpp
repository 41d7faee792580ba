/*
 * Builds one skin by adding together the skins named for each slot. GetSkin takes the names from
 * the choices that SelectSkin writes and Clear deletes, with the defaults filling the gaps, while
 * GetDefaultSkin ignores the store. The result is a new Skin on each call, so the skeleton's own
 * skins stay as they are.
 */
#include "meta/CombinedSkinStorage.h"

#include "engine/core/Errors.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/Skin.h"
#include "engine/store/SettingsStore.h"

#include <fmt/format.h>

namespace meta {

// Slots count from 0 but keys from 1: with the storage key "cat", slot 0 is kept under "cat1".
std::string CombinedSkinStorage::Key(int slot) const { return fmt::format("{0}{1}", m_storageKey, slot + 1); }

std::string CombinedSkinStorage::ChosenSkin(const engine::ISettingsStore* store, int slot) const {
    if (slot < 0 || slot >= m_combinationSize) throw engine::ArgumentOutOfRangeError("slot");
    const std::string fallback = slot < static_cast<int>(m_defaultSkins.size()) ? m_defaultSkins[static_cast<std::size_t>(slot)] : "";
    // A null store is allowed and gives the default.
    return store && store->HasKey(Key(slot)) ? store->GetString(Key(slot)) : fallback;
}

std::shared_ptr<const engine::skeleton::Skin> CombinedSkinStorage::GetSkin(const engine::skeleton::SkeletonData& skeleton,
                                                                           const engine::ISettingsStore* store) const {
    auto combined = std::make_shared<engine::skeleton::Skin>("default");
    for (int i = 0; i < m_combinationSize; ++i) {
        // Names the skeleton does not know add nothing; the other slots still combine.
        if (auto skin = skeleton.FindSkin(ChosenSkin(store, i))) combined->AddSkin(*skin);
    }
    return combined;
}

std::shared_ptr<const engine::skeleton::Skin> CombinedSkinStorage::GetDefaultSkin(const engine::skeleton::SkeletonData& skeleton) const {
    auto combined = std::make_shared<engine::skeleton::Skin>("default");
    // Stops at the shorter of the two: 4 slots with 2 defaults combine slots 0 and 1.
    for (int i = 0; i < m_combinationSize && i < static_cast<int>(m_defaultSkins.size()); ++i) {
        if (auto skin = skeleton.FindSkin(m_defaultSkins[static_cast<std::size_t>(i)])) combined->AddSkin(*skin);
    }
    return combined;
}

void CombinedSkinStorage::SelectSkin(engine::ISettingsStore& store, int slot, const std::string& skinName) const {
    if (slot < 0 || slot >= m_combinationSize) throw engine::ArgumentOutOfRangeError("slot");
    // The name is not checked against a skeleton here; GetSkin passes over one it cannot find.
    store.SetString(Key(slot), skinName);
}

void CombinedSkinStorage::Clear(engine::ISettingsStore& store) const {
    for (int i = 0; i < m_combinationSize; ++i) store.DeleteKey(Key(i));
}

} // namespace meta
