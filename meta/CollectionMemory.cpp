/*
 * Keeps collected stars in the settings store, as one integer of flags per level and a separate
 * total. Obtain updates both together and then tells the listeners, while the getters read the
 * store afresh on each call. Inject or Setup has to supply the store before level stars are read
 * or recorded, or these calls throw.
 */
#include "meta/CollectionMemory.h"

#include "engine/core/Errors.h"
#include "engine/di/Container.h"
#include "engine/store/SettingsStore.h"
#include "platform/IAdvertisingPackage.h"
#include "platform/TorvaneGameConfig.h"

namespace meta {

void CollectionMemory::Inject(const engine::Container& container) {
    Setup(container.Resolve<engine::ISettingsStore>(), container.Resolve<platform::IAdvertisingPackage>());
}

void CollectionMemory::Setup(std::shared_ptr<engine::ISettingsStore> settings, std::shared_ptr<platform::IAdvertisingPackage> advertising) {
    store = std::move(settings);
    package = std::move(advertising);
}

std::string CollectionMemory::LevelKey(story::LevelID level) {
    // Index 4 of a story written as "A" gives "LevelStarsA_4". Saved stars are found by this text,
    // so changing its form would lose them.
    return "LevelStars" + std::string(story::ToString(level.Story())) + "_" + std::to_string(level.Index());
}

bool CollectionMemory::CollectablesAvailable() const {
    if (!package) return false;
    return platform::TorvaneGameConfig::Read(*package).gameplay_stars_unlocked != 0;
}

CollectablesSummary CollectionMemory::GetCollectablesSummary() const {
    if (!store) throw engine::InvalidOperationError("CollectionMemory has no settings store");
    return {store->GetInt(TOTAL_LEVEL_STARS_KEY, 0)};
}

LevelCollectables CollectionMemory::GetCollectablesOnLevel(story::LevelID level) const {
    if (!store) throw engine::InvalidOperationError("CollectionMemory has no settings store");
    return {static_cast<StarFlags>(store->GetInt(LevelKey(level), 0))};
}

bool CollectionMemory::IsCollected(const CollectableID& id) const {
    // Extra stars are not written to the store, so they never count as collected here.
    if (!id.IsOnLevel()) return false;
    if (id.OnLevelIndex() < 1 || id.OnLevelIndex() > 31) return false;
    const auto flags = GetCollectablesOnLevel(id.Level()).StarsCollected;
    return (flags & StarFlagsUtility::FlagOf(id.OnLevelIndex())) != StarFlags::None;
}

void CollectionMemory::Obtain(const CollectableID& id) {
    if (id.IsOnLevel()) {
        // Recording is stricter than asking: number 4 throws here, while IsCollected simply looks
        // up its flag.
        if (id.OnLevelIndex() < 1 || id.OnLevelIndex() > 3) throw engine::ArgumentOutOfRangeError("onLevelIndex");
        const auto flags = GetCollectablesOnLevel(id.Level()).StarsCollected;
        const auto bit = StarFlagsUtility::FlagOf(id.OnLevelIndex());
        // With a total of 5, a new star makes it 6; the same star again finds its bit set and
        // leaves 6.
        if ((flags & bit) == StarFlags::None) {
            store->SetInt(LevelKey(id.Level()), ToInt(flags | bit));
            store->SetInt(TOTAL_LEVEL_STARS_KEY, store->GetInt(TOTAL_LEVEL_STARS_KEY, 0) + 1);
        }
    }
    // Raised for repeated and extra stars too, so listeners cannot take it as a first find.
    obtained.Raise(id);
}

void CollectionMemory::DiscardLevel(story::LevelID level) {
    if (!store) throw engine::InvalidOperationError("CollectionMemory has no settings store");
    store->DeleteKey(LevelKey(level));
}

} // namespace meta
