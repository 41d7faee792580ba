/*
 * Carries stored data over when the game version changes. Each handler for a new, upgraded or
 * ancient install sets the page tracking flag, on for a new one and off for the others. Only
 * OnUpgrade touches progress as well: it unlocks from the old keys first and then opens gifts.
 */
#include "app/UpgradeScript.h"

#include "engine/core/Log.h"
#include "monetisation/TorvaneAnalytics.h"

#include <climits>

namespace app {

UpgradeScript::UpgradeScript(engine::Ref<IStoreUserProgress> userProgress_, std::shared_ptr<engine::ISettingsStore> store_,
                             FreePages freePages_)
    : userProgress(std::move(userProgress_)), store(std::move(store_)), freePages(std::move(freePages_)) {}

void UpgradeScript::SetCanTrackPages(bool canTrack) {
    store->SetInt(monetisation::TorvaneAnalytics::CAN_TRACK_PAGES_KEY, canTrack ? 1 : 0);
}

void UpgradeScript::OnUpgrade(VersionCode from, VersionCode to) {
    engine::Log::Game().info("Upgrade from {} to {}", from.ToString(), to.ToString());
    // Page events were sent by older versions already; they are not sent twice.
    SetCanTrackPages(false);
    // Both checks look at the version being left, so an upgrade from 1.0.2 passes both and one
    // from 1.1.0 only the second. With no old key stored, the level number falls back to 0.
    if (from < VersionCode::For(1, 0, 3)) {
        userProgress->Unlock(story::LevelID(story::Story::ZubStory, store->GetInt(OLD_LAST_UNLOCKED_KEY, 0)));
    }
    if (from < VersionCode::For(1, 1, 5) && store->HasKey(OLD_PAGE_UNLOCKED_KEY)) userProgress->Unlock(PageID(6));
    SaveUnlockedPagesAsGifts();
}

void UpgradeScript::SaveUnlockedPagesAsGifts() {
    const int seen = userProgress->LastSeenPagesCount();
    // INT_MAX is turned away along with zero and less, since as a count it would open the gift of
    // every free page. With 3 seen and 5 free pages, the first 3 are opened.
    if (seen <= 0 || seen == INT_MAX) return;
    const auto pages = freePages ? freePages() : std::vector<PageID>{};
    for (std::size_t i = 0; i < pages.size() && i < static_cast<std::size_t>(seen); ++i) userProgress->OpenGift(pages[i]);
}

void UpgradeScript::OnCreate(VersionCode to) {
    engine::Log::Game().info("Creating with version {}", to.ToString());
    SetCanTrackPages(true);
}

bool UpgradeScript::FindPlayerTrace() { return store->HasKey(OLD_LAST_UNLOCKED_KEY); }

void UpgradeScript::OnAncientUpgrade(VersionCode to) {
    engine::Log::Game().info("Upgrade from ancient to {}", to.ToString());
    SetCanTrackPages(false);
}

} // namespace app
