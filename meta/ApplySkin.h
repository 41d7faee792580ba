#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <memory>

namespace engine {
class ISettingsStore;
}
namespace engine::skeleton {
class AnimatedSkeleton;
class SkeletonData;
class Skin;
} // namespace engine::skeleton

namespace meta {

class CombinedSkinStorage;
class SkinStorage;

// Dresses a character in the skin its storage answers, when it is first shown
// and whenever asked again (a skin button changed a choice).
class ApplySkin : public engine::Component {
public:
    std::shared_ptr<const meta::SkinStorage> m_skinStorage;
    engine::Ref<engine::skeleton::AnimatedSkeleton> m_skeleton;
    bool m_applyOnStart = true;
    bool m_defaultOnStart = false;

    void Inject(const engine::Container& container) override;

    // The storage when it combines choices, else null.
    const CombinedSkinStorage* SkinStorage() const;
    engine::skeleton::AnimatedSkeleton* Skeleton() const { return m_skeleton.Get(); }
    const engine::skeleton::SkeletonData* SkeletonData() const;
    engine::ISettingsStore* Store() const { return store.get(); }
    void SetStore(std::shared_ptr<engine::ISettingsStore> settings) { store = std::move(settings); }

    virtual void Apply();
    void ApplyDefault();
    // Forgets every choice, then shows the defaults.
    void Clear();

protected:
    void Start() override;
    std::shared_ptr<const engine::skeleton::Skin> GetSkin() const;
    void Apply(std::shared_ptr<const engine::skeleton::Skin> skin);

private:
    std::shared_ptr<engine::ISettingsStore> store;
};

} // namespace meta
