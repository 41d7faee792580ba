#pragma once

namespace menus {

// What the start screen needs of the coloring book: how many free pages the
// player's progress has unlocked. Without a book bound, no page is unlocked.
class IPageBook {
public:
    virtual ~IPageBook() = default;
    virtual int CountUnlockedPagesAt(int levelIndex) const = 0;
};

} // namespace menus
