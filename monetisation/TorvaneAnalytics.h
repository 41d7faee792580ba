#pragma once

#include "progress/ILevelState.h"
#include "engine/core/Event.h"
#include "engine/store/SettingsStore.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {
class IAdvertisingPackage;
}

namespace monetisation {

// Turns the story's level events into the advertising package's analytics:
// levels, choices as chunks, and one "page_choice" event per page and install.
class TorvaneAnalytics {
public:
    static constexpr const char* TrackedPages_Key = "TrackedPages";
    static constexpr const char* CAN_TRACK_PAGES_KEY = "CanTrackPages";
    static constexpr const char* PAGE_EVENT = "page_choice";

    // A page of a story: the level number and the choice number, both from 1.
    struct PageIdentifier {
        int m_levelNumber = 0;
        int m_pageNumber = 0;
        bool operator==(const PageIdentifier&) const = default;
        int HashCode() const { return m_pageNumber ^ (m_levelNumber * 397); }
        std::string ToString() const { return std::to_string(m_levelNumber) + "_" + std::to_string(m_pageNumber); }
    };

    TorvaneAnalytics(std::shared_ptr<app::ILevelState> levelState, std::shared_ptr<platform::IAdvertisingPackage> package,
                     std::shared_ptr<engine::ISettingsStore> store);

    const std::vector<PageIdentifier>& TrackedPages() const { return trackedPages; }

private:
    void OnLevelStarted();
    void OnLevelEnded();
    void OnChoiceStarted();
    void OnChoiceFinished();
    void TrackPage(PageIdentifier page, story::OutcomeType outcome);
    void LoadTrackedPages();
    void StoreTrackedPages();

    std::shared_ptr<app::ILevelState> levelState;
    std::vector<PageIdentifier> trackedPages;
    std::shared_ptr<platform::IAdvertisingPackage> package;
    std::shared_ptr<engine::ISettingsStore> store;
    engine::SubscriptionBag subscriptions;
};

} // namespace monetisation
