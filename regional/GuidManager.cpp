/*
 * Shows one guide step at a time and has the guide manager darken the screen around it. Display
 * and GuidBg ask for holes only while no mask is up, so a hole moves to another step only after
 * the mask is taken down, as Hide does.
 */
#include "regional/GuidManager.h"

#include "engine/core/Node.h"
#include "engine/di/Container.h"
#include "engine/ui/RectTransform.h"
#include "regional/GuideManager.h"

namespace regional {

void GuidManager::Inject(const engine::Container& container) {
    // With no manager in the container, one given through SetGuideManager is kept.
    if (auto manager = container.TryResolve<GuideManager>()) guideManager = manager;
}

void GuidManager::Display(int index) {
    isShow = true;
    currentIndex = index;
    for (int i = 0; i < static_cast<int>(guid.size()); ++i) {
        if (auto* step = guid[static_cast<std::size_t>(i)].Get()) step->GetNode().SetActive(i == index);
    }
    // With three steps, an index of 3 or -1 deactivates them all above and asks for no hole here.
    if (guideManager && !guideManager->isShowing() && index >= 0 && index < static_cast<int>(guid.size())) {
        guideManager->SetGuide({guid[static_cast<std::size_t>(index)]}).ShowGuide(false);
    }
}

void GuidManager::GuidBg() {
    if (!guideManager || guideManager->isShowing()) return;
    isShow = true;
    if (guid.size() > 2) guideManager->SetGuide({guid[1], guid[2]}).ShowGuide(false);
    if (auto* finger = Finger.Get()) finger->SetActive(false);
}

void GuidManager::Hide() {
    isShow = false;
    for (auto& step : guid) {
        if (auto* s = step.Get()) s->GetNode().SetActive(false);
    }
    if (guideManager) guideManager->HideGuide();
}

} // namespace regional
