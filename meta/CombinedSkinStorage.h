#pragma once

#include "meta/SkinStorage.h"

#include <string>
#include <vector>

namespace meta {

// A skin put together from one chosen skin per slot of a combination (hair,
// clothes, shoes...). Choices are stored as "{key}{slot + 1}"; a slot without
// a choice wears its default.
class CombinedSkinStorage : public SkinStorage {
public:
    std::string m_storageKey;
    int m_combinationSize = 0;
    // The default skin of each slot; at least m_combinationSize entries.
    std::vector<std::string> m_defaultSkins;

    std::shared_ptr<const engine::skeleton::Skin> GetSkin(const engine::skeleton::SkeletonData& skeleton,
                                                          const engine::ISettingsStore* store) const override;
    std::shared_ptr<const engine::skeleton::Skin> GetDefaultSkin(const engine::skeleton::SkeletonData& skeleton) const override;

    void SelectSkin(engine::ISettingsStore& store, int slot, const std::string& skinName) const;
    void Clear(engine::ISettingsStore& store) const;
    // The stored choice of a slot, or its default.
    std::string ChosenSkin(const engine::ISettingsStore* store, int slot) const;
    std::string Key(int slot) const;
};

} // namespace meta
