/*
 * Finds a page's position in its level by object address, once its parent proves to be this level.
 */
#include "playback/Level.h"

#include "playback/BasePage.h"

namespace story {

int Level::IndexOf(const BasePage& page) const {
    if (page.Parent() != this) return -1;
    for (std::size_t i = 0; i < m_pages.size(); ++i) {
        if (m_pages[i].get() == &page) return static_cast<int>(i);
    }
    return -1;
}

} // namespace story
