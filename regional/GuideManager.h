#pragma once

#include "engine/core/Object.h"
#include "engine/core/Math.h"
#include "regional/ContentInfo.h"
#include "regional/GuideMask.h"

#include <vector>

namespace engine::ui {
class RectTransform;
}

namespace regional {

// Collects the guide's holes and lifted elements and shows or hides one
// guide mask. One manager serves the whole game; it is reached through the
// game's services, not a global.
class GuideManager {
public:
    // Where the dark layer's own canvas sorts among the game's canvases: above
    // everything, unless the game puts it under what must stay pressable while
    // a guide shows (its pop-ups, the quit question, adverts).
    int sortOrder = GuideMask::DEFAULT_SORT_ORDER;

    GuideManager& SetGuide(const std::vector<engine::Ref<engine::ui::RectTransform>>& rects);
    GuideManager& AppendGuide(const std::vector<engine::Ref<engine::ui::RectTransform>>& rects);
    GuideManager& SetGuideContent(const std::vector<engine::Ref<engine::ui::RectTransform>>& rects);
    GuideManager& ShowGuide(bool autoRefresh);
    void HideGuide();

    bool isShowing() const { return guide.Get() != nullptr; }
    bool isAutoRefresh() const;
    void isAutoRefresh(bool value);
    GuideMask* Mask() const { return guide.Get(); }

private:
    engine::Ref<GuideMask> guide;
    std::vector<engine::Ref<engine::ui::RectTransform>> targets;
    std::vector<engine::Ref<engine::ui::RectTransform>> appendTargets;
    std::vector<ContentInfo> guideContents;
};

} // namespace regional
