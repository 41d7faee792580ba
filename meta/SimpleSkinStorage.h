#pragma once

#include "meta/SkinStorage.h"

#include <string>

namespace meta {

// Always the same skin, by name (the skeleton's default skin when it has none of that name).
class SimpleSkinStorage : public SkinStorage {
public:
    std::string m_skinName;

    std::shared_ptr<const engine::skeleton::Skin> GetSkin(const engine::skeleton::SkeletonData& skeleton,
                                                          const engine::ISettingsStore* store) const override;
    std::shared_ptr<const engine::skeleton::Skin> GetDefaultSkin(const engine::skeleton::SkeletonData& skeleton) const override;
};

} // namespace meta
