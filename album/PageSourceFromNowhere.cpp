/*
 * Keeps every page closed and takes only the reward mark from the book.
 */
#include "album/PageSourceFromNowhere.h"

#include "coloring/Book.h"

namespace album {

PageSourceFromNowhere::PageSourceFromNowhere(std::shared_ptr<const coloring::Book> book_) : book(std::move(book_)) {}

bool PageSourceFromNowhere::IsRewarded(app::PageID id) { return book->GetPageMetadata(id).IsRewarded(); }

} // namespace album
