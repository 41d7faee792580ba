#pragma once

#include "platform/AlbumUnlock.h"

namespace platform {

class IAdvertisingPackage;
class RemoteConfig;

// The remote game configuration: feature switches and the story line of a
// fresh game. The field names are the remote keys; a key the configuration
// does not carry, or carries with an unusable value, keeps the default below.
// Read it again each time it is needed: the package may update it at any time.
struct TorvaneGameConfig {
    int gameplay_storyline = 0;
    int gameplay_stars_unlocked = 0;
    float gameplay_speed = 1.0f;
    int gameplay_rewardless = 0;
    int gameplay_trial_levels = 0;
    int gameplay_album = 1;
    int gameplay_daily_gifts = 0;
    int gameplay_album_after_completion = 0;
    int gameplay_unlock_gifts_after = 1;

    // Game over revives for free.
    bool Rewardless() const { return gameplay_rewardless != 0; }
    // No album; else daily gifts before game completion before levels.
    platform::AlbumUnlock AlbumUnlock() const;
    bool DailyGifts() const { return gameplay_album != 0 && gameplay_daily_gifts != 0; }

    // Whole numbers may arrive as numbers, integral decimals, numeric texts or
    // true/false; the speed as any number or numeric text of 0 or more. Other
    // values are reported on the host log and keep their default.
    static TorvaneGameConfig FromRemote(const platform::RemoteConfig& remote);
    static TorvaneGameConfig Read(platform::IAdvertisingPackage& package);
};

} // namespace platform
