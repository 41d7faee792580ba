#pragma once

namespace platform {

// How the album becomes available, as the remote game configuration decides.
enum class AlbumUnlock {
    NotAvailable = 0,
    ByLevels = 1,
    ByDailyGifts = 2,
    ByGameCompletion = 3,
};

} // namespace platform
