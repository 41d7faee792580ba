/*
 * Looks up one skin by name in the skeleton it is given, with that skeleton's default as fallback.
 * The settings store is ignored, so stored choices do not affect the result.
 */
#include "meta/SimpleSkinStorage.h"

#include "engine/skeleton/SkeletonData.h"

namespace meta {

std::shared_ptr<const engine::skeleton::Skin> SimpleSkinStorage::GetSkin(const engine::skeleton::SkeletonData& skeleton,
                                                                         const engine::ISettingsStore*) const {
    if (auto skin = skeleton.FindSkin(m_skinName)) return skin;
    return skeleton.DefaultSkin();
}

std::shared_ptr<const engine::skeleton::Skin> SimpleSkinStorage::GetDefaultSkin(const engine::skeleton::SkeletonData& skeleton) const {
    return skeleton.DefaultSkin();
}

} // namespace meta
