#pragma once

#include <memory>

namespace engine {
class ISettingsStore;
}
namespace engine::skeleton {
class SkeletonData;
class Skin;
} // namespace engine::skeleton

namespace meta {

// Answers which skin a character of that skeleton wears. Storages that
// remember choices read them from the settings store (none: nothing chosen).
class ISkinStorage {
public:
    virtual ~ISkinStorage() = default;
    virtual std::shared_ptr<const engine::skeleton::Skin> GetSkin(const engine::skeleton::SkeletonData& skeleton,
                                                                  const engine::ISettingsStore* store) const = 0;
    virtual std::shared_ptr<const engine::skeleton::Skin> GetDefaultSkin(const engine::skeleton::SkeletonData& skeleton) const = 0;
};

} // namespace meta
