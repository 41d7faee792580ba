/*
 * Shows one guide step at a time and has the shared guide manager follow: GuidBg after a step is
 * shown, Hide after all are hidden.
 */
#include "regional/GuidAkManager.h"

#include "engine/core/Node.h"
#include "engine/ui/RectTransform.h"
#include "regional/GuidManager.h"

namespace regional {

void GuidAkManager::Display(int index) {
    isShow = true;
    currentIndex = index;
    for (int i = 0; i < static_cast<int>(guid.size()); ++i) {
        // Index 1 of three steps turns on the second and turns off the others; an index outside
        // the list turns all off.
        if (auto* step = guid[static_cast<std::size_t>(i)].Get()) step->GetNode().SetActive(i == index);
    }
    if (auto* manager = m_guidManager.Get()) manager->GuidBg();
}

void GuidAkManager::Hide() {
    isShow = false;
    for (auto& step : guid) {
        if (auto* s = step.Get()) s->GetNode().SetActive(false);
    }
    if (auto* manager = m_guidManager.Get()) manager->Hide();
}

} // namespace regional

namespace regional {

void GuidAkManager::Start() { GetNode().SetActive(false); }

} // namespace regional
