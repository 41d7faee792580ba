/*
 * Listens to the level state and reports levels, choices and page outcomes to the advertising
 * package. The constructor subscribes and then loads the pages already reported; each finished
 * choice ends its chunk and then goes through TrackPage, which sends a page once and stores the
 * longer list.
 */
#include "monetisation/TorvaneAnalytics.h"

#include "engine/assets/CheckedJson.h"
#include "engine/core/Log.h"
#include "platform/IAdvertisingPackage.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace monetisation {

TorvaneAnalytics::TorvaneAnalytics(std::shared_ptr<app::ILevelState> state, std::shared_ptr<platform::IAdvertisingPackage> p,
                                   std::shared_ptr<engine::ISettingsStore> s)
    : levelState(std::move(state)), package(std::move(p)), store(std::move(s)) {
    // The handlers capture `this`, so the subscriptions are kept in a member and must not outlive
    // the object.
    subscriptions += levelState->LevelStarted().Subscribe([this] { OnLevelStarted(); });
    subscriptions += levelState->LevelEnded().Subscribe([this] { OnLevelEnded(); });
    subscriptions += levelState->ChoiceStarted().Subscribe([this] { OnChoiceStarted(); });
    subscriptions += levelState->ChoiceFinished().Subscribe([this] { OnChoiceFinished(); });
    LoadTrackedPages();
}

void TorvaneAnalytics::LoadTrackedPages() {
    if (!store->HasKey(TrackedPages_Key)) return;
    const std::string text = store->GetString(TrackedPages_Key);
    // A damaged list must not stop the game; the pages in it may be reported again.
    try {
        const auto data = nlohmann::json::parse(text);
        for (const auto& item : data.at("m_pages")) {
            trackedPages.push_back({engine::CheckedInt(item.at("m_levelNumber")), engine::CheckedInt(item.at("m_pageNumber"))});
        }
    } catch (const std::exception& e) {
        // Parsing can fail halfway with some pages already added, so the partial list is dropped
        // too.
        trackedPages.clear();
        engine::Log::Host().error("Stored \"{}\" is unreadable and is treated as no tracked pages: {}", TrackedPages_Key, e.what());
    }
}

void TorvaneAnalytics::StoreTrackedPages() {
    // The whole list is written each time, for example
    // {"m_pages":[{"m_levelNumber":3,"m_pageNumber":1}]}; LoadTrackedPages reads the same keys.
    nlohmann::json pages = nlohmann::json::array();
    for (const auto& page : trackedPages) pages.push_back({{"m_levelNumber", page.m_levelNumber}, {"m_pageNumber", page.m_pageNumber}});
    store->SetString(TrackedPages_Key, nlohmann::json{{"m_pages", pages}}.dump());
}

void TorvaneAnalytics::OnLevelStarted() { package->LevelStarted(levelState->CurrentLevelIndex() + 1); }

void TorvaneAnalytics::OnLevelEnded() {
    const auto& result = levelState->levelResult();
    // A level can end without a result, and then neither completion nor failure is reported.
    if (!result) return;
    const int level = levelState->CurrentLevelIndex() + 1;
    if (result->IsCompleted()) package->LevelCompleted(level, 0);
    else package->LevelFailed(level, 0);
}

void TorvaneAnalytics::OnChoiceStarted() { package->ChunkStarted("page", levelState->CurrentChoiceIndex() + 1); }

void TorvaneAnalytics::OnChoiceFinished() {
    // Indices count from 0 and reports from 1: level index 2 with choice index 0 becomes page
    // "3_1".
    const PageIdentifier page{levelState->CurrentLevelIndex() + 1, levelState->CurrentChoiceIndex() + 1};
    const auto outcome = levelState->CurrentChoiceOption();
    switch (outcome) {
    case story::OutcomeType::Good:
    case story::OutcomeType::Special: package->ChunkCompleted(); break;
    case story::OutcomeType::Bad: package->ChunkFailed(); break;
    // Other outcomes send no chunk end, yet the page is still tracked below.
    default: break;
    }
    TrackPage(page, outcome);
}

void TorvaneAnalytics::TrackPage(PageIdentifier page, story::OutcomeType outcome) {
    // A missing key counts as 1, so tracking is on unless 0 is stored. This check comes first, so
    // a page finished while tracking is off is not recorded and can still be reported later.
    if (store->GetInt(CAN_TRACK_PAGES_KEY, 1) == 0) return;
    // The outcome is not compared: replaying a page with another result sends no second event.
    if (std::find(trackedPages.begin(), trackedPages.end(), page) != trackedPages.end()) return;
    trackedPages.push_back(page);
    const std::string outcomeName(story::ToString(outcome));
    package->SendEvent(PAGE_EVENT, {page.ToString(), outcomeName});
    // Stored after every new page, so the list does not depend on an orderly shutdown.
    StoreTrackedPages();
    engine::Log::Game().info("Dispatched \"page_choice\" event {}", outcomeName);
}

} // namespace monetisation
