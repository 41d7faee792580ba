#include "progress/UserProgressTracker.h"

#include "engine/assets/CheckedJson.h"
#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "platform/TorvaneGameConfig.h"
#include "platform/IAdvertisingPackage.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <stdexcept>

namespace app {

void UserProgressTracker::Inject(const engine::Container& container) {
    levelState = container.Resolve<ILevelState>();
    library = container.Resolve<story::ILibrary>();
    store = container.Resolve<engine::ISettingsStore>();
    package = container.Resolve<platform::IAdvertisingPackage>();
}

void UserProgressTracker::Awake() {
    levelEnded = levelState->LevelEnded().Subscribe([this] { OnLevelFinished(); });
    LoadGifts();
}

void UserProgressTracker::LoadGifts() {
    openedGifts.clear();
    const std::string text = store->GetString(GIFTS_KEY, GIFTS_DEFAULT);
    // Damaged data must not stop the game nor cost the gifts that can still be
    // read: a bad entry is reported and skipped, an unreadable list is read as no
    // gifts, and the text stays as it is until the next opened gift rewrites the list.
    nlohmann::json entries;
    try {
        entries = nlohmann::json::parse(text).at("m_openedGifts");
        if (!entries.is_array()) throw std::invalid_argument("m_openedGifts is no list but " + std::string(entries.type_name()));
    } catch (const std::exception& e) {
        engine::Log::Host().error("Stored \"{}\" is unreadable and is treated as no opened gifts: {}", GIFTS_KEY, e.what());
        return;
    }
    std::size_t skipped = 0;
    std::string first;
    for (const auto& index : entries) {
        try {
            openedGifts.emplace_back(engine::CheckedInt(index));
        } catch (const std::exception& e) {
            if (skipped++ == 0) first = index.dump() + " (" + e.what() + ")";
        }
    }
    if (skipped > 0) {
        engine::Log::Host().error("Stored \"{}\" has entries that are no page, which are skipped ({} of them, the first {})", GIFTS_KEY, skipped, first);
    }
}

void UserProgressTracker::ReportOutOfRange(const char* key, int value, const std::string& used) const {
    // Once per value: the menus ask for the same key every frame they are shown.
    if (!reportedOutOfRange.insert(std::string(key) + "=" + std::to_string(value)).second) return;
    engine::Log::Host().error("Stored \"{}\" = {} is outside the content; {} is used and the stored value is kept until a win replaces it",
                              key, value, used);
}

std::optional<story::LevelRange> UserProgressTracker::RangeOf(story::Story story) const {
    if (!library || story == story::Story::None) return std::nullopt;
    try {
        return library->LevelRange(story);
    } catch (const engine::KeyNotFoundError&) {
        return std::nullopt;
    }
}

story::LevelID UserProgressTracker::GetLastUnlocked(story::Story story) const {
    const int stored = store->GetInt(LAST_UNLOCKED_KEY, 0);
    const auto range = RangeOf(story);
    // One number counts the levels of every story line, and winning a line's last
    // level stores the index of the level the line goes on with (the merge level
    // of another line, say), which may lie past this line: the game goes on there,
    // as it does right after the win. A content update that removes levels is met
    // the same way.
    if (range && stored >= range->End()) return library->LevelAfter(story::LevelID(story, range->End() - 1));
    // A line's levels are numbered from its first level index on; the stored
    // number is shared, so a smaller one means this line's first level.
    const int index = std::max(stored, range ? range->Start : 0);
    if (stored < 0) ReportOutOfRange(LAST_UNLOCKED_KEY, stored, "level " + std::to_string(index));
    return story::LevelID(story, index);
}

story::Story UserProgressTracker::GetLastPlayedStory() const {
    const int stored = store->GetInt(LAST_PLAYED_STORY_KEY, 0);
    const auto story = static_cast<story::Story>(stored);
    if (stored == 0) return story::Story::None;
    if (!RangeOf(story)) {
        ReportOutOfRange(LAST_PLAYED_STORY_KEY, stored, "the starting story");
        return story::Story::None;
    }
    return story;
}

bool UserProgressTracker::RatedUs() const { return store->GetInt(RATED_US_KEY, 0) != 0; }
void UserProgressTracker::RatedUs(bool rated) { store->SetInt(RATED_US_KEY, rated ? 1 : 0); }
bool UserProgressTracker::ColoringTutorialCompleted() const { return store->GetInt(TUTORIAL_KEY, 0) != 0; }
void UserProgressTracker::ColoringTutorialCompleted(bool completed) { store->SetInt(TUTORIAL_KEY, completed ? 1 : 0); }
int UserProgressTracker::LastSeenPagesCount() const { return store->GetInt(LAST_SEEN_PAGES_KEY, 0); }
void UserProgressTracker::LastSeenPagesCount(int count) { store->SetInt(LAST_SEEN_PAGES_KEY, count); }
bool UserProgressTracker::GameCompleted() const { return store->GetInt(GAME_COMPLETED_KEY, 0) != 0; }

bool UserProgressTracker::IsUnlocked(story::LevelID level) const { return store->GetInt(LAST_UNLOCKED_KEY, 0) >= level.Index(); }

bool UserProgressTracker::IsUnlocked(story::Story story) const {
    switch (story) {
    case story::Story::ZubStory: return true;
    case story::Story::GirlStory: return store->GetInt(GIRL_STORY_UNLOCKED_KEY, 0) != 0;
    default: throw engine::ArgumentOutOfRangeError("story");
    }
}

bool UserProgressTracker::IsUnlocked(PageID page) const { return store->GetInt(PageKey(page), 0) != 0; }

void UserProgressTracker::Unlock(story::LevelID level) {
    if (store->GetInt(LAST_UNLOCKED_KEY, 0) < level.Index()) store->SetInt(LAST_UNLOCKED_KEY, level.Index());
}

void UserProgressTracker::Unlock(story::Story story) {
    if (story != story::Story::GirlStory) throw engine::ArgumentOutOfRangeError("story");
    store->SetInt(GIRL_STORY_UNLOCKED_KEY, 1);
}

void UserProgressTracker::Unlock(PageID page) { store->SetInt(PageKey(page), 1); }

void UserProgressTracker::OpenGift(PageID gift) {
    if (std::find(openedGifts.begin(), openedGifts.end(), gift) == openedGifts.end()) openedGifts.push_back(gift);
    nlohmann::json indices = nlohmann::json::array();
    for (const auto& page : openedGifts) indices.push_back(page.Index());
    store->SetString(GIFTS_KEY, nlohmann::json{{"m_openedGifts", indices}}.dump());
}

void UserProgressTracker::UnlockAll() {
    const int end = library->LevelRange(story::Story::ManiacEarlySpaceLate).End();
    Unlock(story::LevelID(story::Story::None, end - 1));
}

void UserProgressTracker::ResetProgress() {
    store->DeleteAll();
    openedGifts.clear();
}

bool UserProgressTracker::IsTrialPeriod() const {
    const int trialLevels = platform::TorvaneGameConfig::Read(*package).gameplay_trial_levels;
    // How far the player has come, not the level played next: the level after a
    // line's last one may have a smaller number (a line that starts over).
    return std::max(store->GetInt(LAST_UNLOCKED_KEY, 0), 0) < trialLevels - 1;
}

std::string UserProgressTracker::PageKey(PageID page) { return "IsPageUnlocked" + std::to_string(page.Index()); }

void UserProgressTracker::OnLevelFinished() {
    const auto& result = levelState->levelResult();
    const story::LevelID current = levelState->CurrentLevelID();
    const story::LevelID next = library->LevelAfter(current);
    if (result && result->IsCompleted()) {
        if (store->GetInt(LAST_UNLOCKED_KEY, 0) < next.Index()) Unlock(next);
        if (library->IsLast(current)) store->SetInt(GAME_COMPLETED_KEY, 1);
    }
    store->SetInt(LAST_PLAYED_STORY_KEY, static_cast<int>(levelState->CurrentStory()));
}

} // namespace app
