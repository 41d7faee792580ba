#pragma once

#include "album/IPageSource.h"

#include <memory>

namespace coloring {
class Book;
}

namespace album {

// No page unlocks by itself (no album, or pages come only as daily gifts).
class PageSourceFromNowhere : public IPageSource {
public:
    explicit PageSourceFromNowhere(std::shared_ptr<const coloring::Book> book);

    bool IsUnlocked(app::PageID) override { return false; }
    bool IsRewarded(app::PageID id) override;
    UnlockText GetUnlockText(app::PageID) override { return {}; }

private:
    std::shared_ptr<const coloring::Book> book;
};

} // namespace album
