#pragma once

#include "progress/PageID.h"

#include <string>

namespace album {

// For each page of the book: is it unlocked, is it a reward page, and what
// short text names the condition that unlocks it.
class IPageSource {
public:
    virtual ~IPageSource() = default;
    virtual bool IsUnlocked(app::PageID id) = 0;
    virtual bool IsRewarded(app::PageID id) = 0;
    virtual std::string GetUnlockText(app::PageID id) = 0;
};

} // namespace album
