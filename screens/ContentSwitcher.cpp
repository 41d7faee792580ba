/*
 * Activates one of two nodes and deactivates the other; a node that is not set is skipped.
 */
#include "screens/ContentSwitcher.h"

#include "engine/core/Node.h"

namespace screens {

void ContentSwitcher::Show(bool showDefault) {
    if (auto* content = m_defaultContent.Get()) content->SetActive(showDefault);
    if (auto* content = m_alternativeContent.Get()) content->SetActive(!showDefault);
}

} // namespace screens
