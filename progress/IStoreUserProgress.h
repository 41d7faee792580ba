/*
 * Declares what the rest of the game may ask of and change in the saved progress, without tying it
 * to a storage. A getter and its setter share one name and differ by parameter, and the unlock
 * calls pick level, story or page by argument type.
 */
#pragma once

#include "progress/PageID.h"
#include "story/LevelID.h"

#include <vector>

namespace app {

// The player's lasting story progress, unlocked pages, opened gifts and flags.
class IStoreUserProgress {
public:
    virtual ~IStoreUserProgress() = default;

    virtual story::LevelID GetLastUnlocked(story::Story story) const = 0;
    virtual story::Story GetLastPlayedStory() const = 0;

    virtual bool RatedUs() const = 0;
    virtual void RatedUs(bool rated) = 0;
    virtual bool ColoringTutorialCompleted() const = 0;
    virtual void ColoringTutorialCompleted(bool completed) = 0;
    virtual int LastSeenPagesCount() const = 0;
    virtual void LastSeenPagesCount(int count) = 0;
    virtual bool GameCompleted() const = 0;
    // UserProgressTracker hands out its own list here, so OpenGift and ResetProgress change it
    // under a caller that keeps the reference or iterates over it.
    virtual const std::vector<PageID>& OpenedGifts() const = 0;

    virtual bool IsUnlocked(story::LevelID level) const = 0;
    virtual bool IsUnlocked(story::Story story) const = 0;
    virtual bool IsUnlocked(PageID page) const = 0;
    virtual void Unlock(story::LevelID level) = 0;
    virtual void Unlock(story::Story story) = 0;
    virtual void Unlock(PageID page) = 0;
    virtual void OpenGift(PageID gift) = 0;
    virtual void UnlockAll() = 0;
    virtual void ResetProgress() = 0;
    // While this holds, a revive needs no rewarded advert.
    virtual bool IsTrialPeriod() const = 0;
};

} // namespace app
