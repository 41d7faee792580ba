#pragma once

#include "engine/ui/TextTable.h"
#include "progress/PageID.h"

#include <string>
#include <vector>

namespace album {

// The condition that unlocks a page as the game writes it: a format ("关卡 {0}")
// and its values, which a card shows in the words of the language spoken.
struct UnlockText {
    std::string format;
    std::vector<std::string> arguments;

    // The text as written, in no language ("关卡 4"); empty when nothing is said.
    std::string Written() const { return engine::ui::TextTable::Fill(format, arguments); }
    bool operator==(const UnlockText&) const = default;
};

// For each page of the book: is it unlocked, is it a reward page, and what
// short text names the condition that unlocks it.
class IPageSource {
public:
    virtual ~IPageSource() = default;
    virtual bool IsUnlocked(app::PageID id) = 0;
    virtual bool IsRewarded(app::PageID id) = 0;
    virtual UnlockText GetUnlockText(app::PageID id) = 0;
};

} // namespace album
