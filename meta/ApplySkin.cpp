/*
 * Dresses the skeleton in a skin that the storage picks for its data. Start chooses between the
 * stored choices and the defaults, and both ways end in the Apply overload that takes a skin. The
 * settings store is passed along so the storage can look up choices.
 */
#include "meta/ApplySkin.h"

#include "engine/di/Container.h"
#include "engine/skeleton/AnimatedSkeleton.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/store/SettingsStore.h"
#include "meta/CombinedSkinStorage.h"
#include "meta/SkinStorage.h"

namespace meta {

void ApplySkin::Inject(const engine::Container& container) {
    // A container without a store leaves the one given through SetStore in place.
    if (auto settings = container.TryResolve<engine::ISettingsStore>()) store = settings;
}

const CombinedSkinStorage* ApplySkin::SkinStorage() const { return dynamic_cast<const CombinedSkinStorage*>(m_skinStorage.get()); }

const engine::skeleton::SkeletonData* ApplySkin::SkeletonData() const {
    auto* skeleton = Skeleton();
    return skeleton ? skeleton->Data().get() : nullptr;
}

void ApplySkin::Start() {
    if (!m_applyOnStart) return;
    if (m_defaultOnStart) ApplyDefault();
    else Apply();
}

std::shared_ptr<const engine::skeleton::Skin> ApplySkin::GetSkin() const {
    const auto* data = SkeletonData();
    if (!data || !m_skinStorage) return nullptr;
    return m_skinStorage->GetSkin(*data, store.get());
}

void ApplySkin::Apply() { Apply(GetSkin()); }

void ApplySkin::ApplyDefault() {
    const auto* data = SkeletonData();
    // This calls the non-virtual overload, so an override of Apply() has no part in the default
    // skin.
    if (data && m_skinStorage) Apply(m_skinStorage->GetDefaultSkin(*data));
}

void ApplySkin::Apply(std::shared_ptr<const engine::skeleton::Skin> skin) {
    auto* skeleton = Skeleton();
    if (!skeleton || !skeleton->IsValid() || !skin) return;
    skeleton->GetSkeleton()->SetSkin(std::move(skin));
    // The reset comes before the animation is applied; the other way round it would undo what the
    // animation sets on the slots.
    skeleton->GetSkeleton()->SetSlotsToSetupPose();
    // The current animation is applied again, so the new attachments show at once.
    skeleton->GetAnimationState()->Apply(*skeleton->GetSkeleton());
}

void ApplySkin::Clear() {
    // Choices go first, because Apply reads them again.
    if (const auto* combined = SkinStorage(); combined && store) combined->Clear(*store);
    Apply();
}

} // namespace meta
