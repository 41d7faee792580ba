#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ITouchFilter.h"
#include "engine/ui/Rect.h"
#include "regional/ContentInfo.h"

#include <vector>

namespace engine::ui {
class RectTransform;
}

namespace regional {

// The guide's dark layer over the whole screen, with holes over the controls
// to press. It is cut as a grid through every hole's edges; the cells outside
// all holes are drawn (as pictures of its colour), the others stay open.
// Touches inside a target hole reach the control below; all others stop here.
class GuideMask : public engine::ui::Graphic, public engine::ui::ITouchFilter {
public:
    GuideMask();

    GuideMask& ShowGuide(const std::vector<engine::Ref<engine::ui::RectTransform>>& targets, const std::vector<ContentInfo>& contents,
                         const std::vector<engine::Ref<engine::ui::RectTransform>>& appendTargets, bool autoRefresh);
    void HideGuide();

    bool IsTouchValid(engine::Vec2 screenPoint) const override;

    bool isAutoRefresh = false;
    bool IsHidden() const { return isHideGuide; }
    // The holes in the mask's own rectangle space, and the drawn cells.
    const std::vector<engine::ui::Rect>& Bounds() const { return bounds; }
    const std::vector<std::vector<engine::Vec2>>& Grid() const { return posList; }
    const std::vector<engine::ui::Rect>& Cells() const { return cells; }

    // Where its own canvas sorts among the others: over everything else unless told otherwise.
    static constexpr int DEFAULT_SORT_ORDER = 10000;
    int sortOrder = DEFAULT_SORT_ORDER;

protected:
    void Update() override;

private:
    bool SetUp();
    void Refresh();
    void Redraw();

    bool isHideGuide = false;
    std::vector<ContentInfo> guideContents;
    std::vector<engine::Ref<engine::ui::RectTransform>> targets;
    std::vector<engine::Ref<engine::ui::RectTransform>> appendTargets;
    bool canRefresh = true;
    std::vector<engine::ui::Rect> bounds;
    std::vector<std::vector<engine::Vec2>> posList;
    std::vector<engine::ui::Rect> cells;
    std::vector<engine::Ref<engine::Node>> cellNodes;
};

} // namespace regional
