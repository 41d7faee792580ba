#pragma once

#include "coloring/Book.h"
#include "screens/menus/IPageBook.h"

#include <memory>

namespace app {

// The start screen's view of the coloring book: how many free pages a level unlocks.
class BookPageCount : public menus::IPageBook {
public:
    explicit BookPageCount(std::shared_ptr<const coloring::Book> book) : book_(std::move(book)) {}
    int CountUnlockedPagesAt(int levelIndex) const override { return book_ ? book_->CountUnlockedPagesAt(levelIndex) : 0; }

private:
    std::shared_ptr<const coloring::Book> book_;
};

} // namespace app
