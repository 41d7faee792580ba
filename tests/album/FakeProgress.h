/*
 * Stands in for the stored progress with plain fields that a test sets and reads directly. Page
 * sources ask it which levels, gifts and completion are on record, and write back through
 * OpenGift. Setters with an empty body drop their value, so the matching getters keep giving a
 * constant.
 */
#pragma once

#include "engine/core/Object.h"
#include "progress/IStoreUserProgress.h"

#include <algorithm>
#include <set>
#include <stdexcept>
#include <vector>

// The player's progress in memory, with the rules of the stored one that the
// album and the gifts rely on: opened gifts without duplicates, writes counted.
struct FakeProgress : app::IStoreUserProgress, engine::Object {
    int lastUnlocked = 0;
    bool gameCompleted = false;
    int lastSeenPages = 0;
    std::vector<app::PageID> gifts;
    std::set<int> advertUnlocked;
    int giftWrites = 0;

    story::LevelID GetLastUnlocked(story::Story story) const override { return {story, lastUnlocked}; }
    story::Story GetLastPlayedStory() const override { return story::Story::None; }
    bool RatedUs() const override { return false; }
    void RatedUs(bool) override {}
    bool ColoringTutorialCompleted() const override { return false; }
    void ColoringTutorialCompleted(bool) override {}
    int LastSeenPagesCount() const override { return lastSeenPages; }
    void LastSeenPagesCount(int count) override { lastSeenPages = count; }
    bool GameCompleted() const override { return gameCompleted; }
    const std::vector<app::PageID>& OpenedGifts() const override { return gifts; }
    // Compares the index alone and ignores the story: with lastUnlocked at 3, index 3 is open and
    // index 4 is not.
    bool IsUnlocked(story::LevelID level) const override { return lastUnlocked >= level.Index(); }
    bool IsUnlocked(story::Story) const override { return true; }
    // Reads the advert unlocks only; a page in the gifts list does not count as unlocked here.
    bool IsUnlocked(app::PageID page) const override { return advertUnlocked.count(page.Index()) > 0; }
    void Unlock(story::LevelID level) override { lastUnlocked = std::max(lastUnlocked, level.Index()); }
    void Unlock(story::Story) override {}
    void Unlock(app::PageID page) override { advertUnlocked.insert(page.Index()); }
    void OpenGift(app::PageID gift) override {
        if (std::find(gifts.begin(), gifts.end(), gift) == gifts.end()) gifts.push_back(gift);
        // Counts calls, not additions, so a test notices a caller that opens the same gift twice.
        ++giftWrites;
    }
    void UnlockAll() override {}
    void ResetProgress() override {}
    bool IsTrialPeriod() const override { return false; }
};
