/*
 * Gathers targets, extra holes and lifted elements in three lists, then hands them to a mask it
 * makes on demand. The chained calls come before ShowGuide, which passes on what has been gathered
 * so far; HideGuide empties the lists for the next guide.
 */
#include "regional/GuideManager.h"

#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/ui/RectTransform.h"
#include "regional/GuideMask.h"

namespace regional {

GuideManager& GuideManager::SetGuide(const std::vector<engine::Ref<engine::ui::RectTransform>>& rects) {
    targets.insert(targets.end(), rects.begin(), rects.end());
    return *this;
}

GuideManager& GuideManager::AppendGuide(const std::vector<engine::Ref<engine::ui::RectTransform>>& rects) {
    appendTargets.insert(appendTargets.end(), rects.begin(), rects.end());
    return *this;
}

GuideManager& GuideManager::SetGuideContent(const std::vector<engine::Ref<engine::ui::RectTransform>>& rects) {
    for (const auto& r : rects) {
        // The mask later uses this entry's parent and index to put the element back, so the entry
        // is made before ShowGuide moves the element under the mask.
        if (auto* rect = r.Get()) guideContents.emplace_back(*rect);
    }
    return *this;
}

GuideManager& GuideManager::ShowGuide(bool autoRefresh) {
    if (!guide.Get()) {
        // The mask is made in the scene of what it guides to.
        engine::ui::RectTransform* reference = nullptr;
        for (const auto& t : targets) reference = reference ? reference : t.Get();
        for (const auto& c : guideContents) reference = reference ? reference : c.me.Get();
        engine::Scene* scene = reference ? reference->GetNode().GetScene() : nullptr;
        // Extra holes alone give no reference, so without a live target or lifted element no mask
        // is made.
        if (!scene) return *this;
        auto& node = scene->CreateNode("GuideMask");
        node.AddComponent<engine::ui::RectTransform>();
        guide = engine::Ref<GuideMask>(&node.AddComponent<GuideMask>());
        guide->sortOrder = sortOrder;
    }
    guide->ShowGuide(targets, guideContents, appendTargets, autoRefresh);
    // A mask that finds no root canvas hides itself during the call; dropping it lets the next
    // call make a new one.
    if (guide.Get() && guide->IsHidden()) guide = {};
    return *this;
}

void GuideManager::HideGuide() {
    if (auto* mask = guide.Get()) mask->HideGuide();
    // isShowing reads this reference, so clearing it ends the guide at once, even if the node goes
    // later.
    guide = {};
    targets.clear();
    appendTargets.clear();
    guideContents.clear();
}

bool GuideManager::isAutoRefresh() const {
    auto* mask = guide.Get();
    return mask && mask->isAutoRefresh;
}

void GuideManager::isAutoRefresh(bool value) {
    if (auto* mask = guide.Get()) mask->isAutoRefresh = value;
}

} // namespace regional
