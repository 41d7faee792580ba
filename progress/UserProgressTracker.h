/*
 * Keeps progress as separate keys in the settings store and reads them afresh on each question;
 * the opened gifts alone are held in memory, loaded in Awake and written back by OpenGift. Inject
 * has to run before Awake, which subscribes to LevelEnded. From then on a won level raises the
 * stored level number, and any finished level records the story played.
 */
#pragma once

#include "progress/ILevelState.h"
#include "progress/IStoreUserProgress.h"
#include "engine/core/Component.h"
#include "engine/store/SettingsStore.h"
#include "story/ILibrary.h"

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace platform {
class IAdvertisingPackage;
}

namespace app {

// The player's story progress in the settings store. It advances the last
// unlocked level by itself when a level is won.
class UserProgressTracker : public engine::Component, public IStoreUserProgress {
public:
    // One level index shared by all stories, which Unlock only ever raises. A stored 5 means that
    // levels 0 to 5 count as unlocked.
    static constexpr const char* LAST_UNLOCKED_KEY = "LastUnlocked";
    static constexpr const char* GIRL_STORY_UNLOCKED_KEY = "ZuvoDizoStoryUnlocked";
    static constexpr const char* RATED_US_KEY = "RatedUs";
    static constexpr const char* LAST_PLAYED_STORY_KEY = "LastPlayedStory";
    static constexpr const char* TUTORIAL_KEY = "ColoringTutorialCompletion";
    static constexpr const char* LAST_SEEN_PAGES_KEY = "LastSeenPagesCount";
    static constexpr const char* PAGE_UNLOCKED_KEY = "IsPageUnlocked{0}";
    static constexpr const char* GIFTS_KEY = "GiftsSaveData";
    // Read when the key is absent; it parses to an empty list, so a new player causes no error
    // report.
    static constexpr const char* GIFTS_DEFAULT = "{\"m_openedGifts\":[]}";
    static constexpr const char* GAME_COMPLETED_KEY = "GameCompleted";

    void Inject(const engine::Container& container) override;

    story::LevelID GetLastUnlocked(story::Story story) const override;
    story::Story GetLastPlayedStory() const override;
    bool RatedUs() const override;
    void RatedUs(bool rated) override;
    bool ColoringTutorialCompleted() const override;
    void ColoringTutorialCompleted(bool completed) override;
    int LastSeenPagesCount() const override;
    void LastSeenPagesCount(int count) override;
    bool GameCompleted() const override;
    const std::vector<PageID>& OpenedGifts() const override { return openedGifts; }

    bool IsUnlocked(story::LevelID level) const override;
    // Throws ArgumentOutOfRangeError for a story other than ZubStory, which is always open, and
    // GirlStory.
    bool IsUnlocked(story::Story story) const override;
    bool IsUnlocked(PageID page) const override;
    void Unlock(story::LevelID level) override;
    void Unlock(story::Story story) override;
    void Unlock(PageID page) override;
    void OpenGift(PageID gift) override;
    void UnlockAll() override;
    // Empties the whole store, including what other classes keep in it.
    void ResetProgress() override;
    // With 5 trial levels the period holds while the stored number is 0 to 3 and ends at 4.
    bool IsTrialPeriod() const override;

    static std::string PageKey(PageID page);

protected:
    void Awake() override;

private:
    void OnLevelFinished();
    void LoadGifts();
    // Empty for Story::None, without a library, or when the library does not know the story, so
    // callers need not catch its exception.
    std::optional<story::LevelRange> RangeOf(story::Story story) const;
    void ReportOutOfRange(const char* key, int value, const std::string& used) const;

    std::shared_ptr<ILevelState> levelState;
    std::shared_ptr<story::ILibrary> library;
    std::shared_ptr<engine::ISettingsStore> store;
    std::shared_ptr<platform::IAdvertisingPackage> package;
    std::vector<PageID> openedGifts;
    engine::Subscription levelEnded;
    // Key and value pairs already logged; mutable because const getters add to it.
    mutable std::set<std::string> reportedOutOfRange;
};

} // namespace app
