/*
 * Saves a chosen skin through the character's storage, then applies it.
 */
#include "meta/SkinSelector.h"

#include "meta/ApplySkin.h"
#include "meta/CombinedSkinStorage.h"

namespace meta {

void SkinSelector::SelectSkin(const std::string& skinName) {
    auto* apply = m_applySkin.Get();
    if (!apply) return;
    const auto* storage = apply->SkinStorage();
    // Without a storage or store nothing is saved, yet Apply still runs.
    if (storage && apply->Store()) storage->SelectSkin(*apply->Store(), m_slotIndex, skinName);
    apply->Apply();
}

} // namespace meta
