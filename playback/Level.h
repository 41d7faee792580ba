#pragma once

#include "playback/ReviveRequest.h"

#include <memory>
#include <vector>

namespace story {

class BasePage;
class WinDance;

// A page-based level: its pages in order, who offers the revive and how a win is celebrated.
class Level {
public:
    std::vector<std::shared_ptr<BasePage>> m_pages;
    ReviveActor m_reviveActor = ReviveActor::Zub;
    std::shared_ptr<const WinDance> m_winDance;

    // The page's position, or -1 when it is not a page of this level.
    int IndexOf(const BasePage& page) const;
};

} // namespace story
