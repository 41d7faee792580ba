#include "regional/GuideMask.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace regional {

namespace {

// Black at half opacity.
constexpr engine::Color MASK_COLOR{0, 0, 0, 0.5f};

engine::ui::Rect BoxIn(const engine::ui::RectTransform& space, const engine::ui::RectTransform& target) {
    engine::Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    for (const auto& corner : target.GetWorldCorners()) {
        const engine::Vec2 p = space.WorldToLocal(corner);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return engine::ui::Rect::MinMax(lo, hi);
}

bool StrictlyInside(const engine::ui::Rect& box, engine::Vec2 p) {
    return p.x > box.Min().x && p.x < box.Max().x && p.y > box.Min().y && p.y < box.Max().y;
}

// The highest ancestor (the node itself included) that carries a canvas.
engine::Node* RootCanvas(engine::Node& node) {
    engine::Node* found = nullptr;
    for (engine::Node* n = &node; n; n = n->Parent()) {
        if (n->GetComponent<engine::ui::Canvas>()) found = n;
    }
    return found;
}

} // namespace

GuideMask::GuideMask() { SetColor(MASK_COLOR); }

GuideMask& GuideMask::ShowGuide(const std::vector<engine::Ref<engine::ui::RectTransform>>& newTargets, const std::vector<ContentInfo>& contents,
                                const std::vector<engine::Ref<engine::ui::RectTransform>>& newAppendTargets, bool autoRefresh) {
    for (const auto& t : newTargets) {
        if (t.Get()) targets.push_back(t);
    }
    for (const auto& c : contents) {
        if (c.me.Get()) guideContents.push_back(c);
    }
    for (const auto& t : newAppendTargets) {
        if (t.Get()) appendTargets.push_back(t);
    }
    isAutoRefresh = autoRefresh;
    if (!SetUp()) {
        HideGuide();
        return *this;
    }
    canRefresh = true;
    Refresh();
    // The lifted elements draw above the dark layer, in the mask's own rectangle.
    for (const auto& c : guideContents) {
        if (auto* rect = c.me.Get()) rect->GetNode().SetParent(&GetNode());
    }
    return *this;
}

bool GuideMask::SetUp() {
    engine::ui::RectTransform* reference = nullptr;
    if (!targets.empty()) reference = targets.front().Get();
    else if (!guideContents.empty()) reference = guideContents.front().me.Get();
    engine::Node* root = reference ? RootCanvas(reference->GetNode()) : nullptr;
    if (!root) return false;
    auto& node = GetNode();
    // The mask has a canvas of its own, at its sort order (over every other
    // canvas unless the game says otherwise), so it darkens and takes the
    // touches of all the UI under it, not only of the guided element's canvas.
    // Canvases are sorted against each other only at the top of their trees, so
    // that canvas stands beside the root canvas, in its scene, on the same scale
    // and in the same words. The event system hit-tests every enabled top
    // canvas, so the canvas is also what makes the mask touchable.
    if (node.GetScene() != root->GetScene()) node.SetParent(root);
    node.SetParent(nullptr);
    auto& rootCanvas = *root->GetComponent<engine::ui::Canvas>();
    auto* canvas = node.GetComponent<engine::ui::Canvas>();
    if (!canvas) canvas = &node.AddComponent<engine::ui::Canvas>();
    canvas->SetReferenceResolution(rootCanvas.ReferenceResolution());
    canvas->SetMatchWidthOrHeight(rootCanvas.MatchWidthOrHeight());
    canvas->SetTexts(rootCanvas.Texts());
    canvas->SetSortOrder(sortOrder);
    auto& rect = GetRectTransform();
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetPivot({0, 0});
    rect.SetAnchoredPosition({0, 0});
    rect.SetSizeDelta({0, 0});
    node.transform.localScale = {1, 1, 1};
    node.transform.localRotation = 0;
    return true;
}

void GuideMask::Refresh() {
    if (!canRefresh) return;
    canRefresh = false;
    auto& rect = GetRectTransform();
    const engine::Vec2 size = rect.Size();
    const engine::Vec2 pivot = rect.Pivot();
    std::vector<float> xs{-pivot.x * size.x, (1 - pivot.x) * size.x};
    std::vector<float> ys{-pivot.y * size.y, (1 - pivot.y) * size.y};
    bounds.clear();
    auto add = [&](const std::vector<engine::Ref<engine::ui::RectTransform>>& list) {
        for (const auto& t : list) {
            auto* target = t.Get();
            if (!target) continue;
            const auto box = BoxIn(rect, *target);
            bounds.push_back(box);
            xs.push_back(box.Min().x);
            xs.push_back(box.Max().x);
            ys.push_back(box.Min().y);
            ys.push_back(box.Max().y);
        }
    };
    add(targets);
    add(appendTargets);
    std::sort(xs.begin(), xs.end());
    std::sort(ys.begin(), ys.end());
    posList.clear();
    for (float y : ys) {
        std::vector<engine::Vec2> row;
        for (float x : xs) row.push_back({x, y});
        posList.push_back(std::move(row));
    }
    Redraw();
}

void GuideMask::Redraw() {
    cells.clear();
    if (targets.empty() && appendTargets.empty()) {
        const auto& rect = GetRectTransform();
        cells.push_back(rect.GetRect());
    } else {
        for (std::size_t r = 0; r + 1 < posList.size(); ++r) {
            for (std::size_t c = 0; c + 1 < posList[r].size(); ++c) {
                const engine::Vec2 lo = posList[r][c], hi = posList[r + 1][c + 1];
                if (hi.x <= lo.x || hi.y <= lo.y) continue; // a cell of no area draws nothing
                const engine::Vec2 centre = (lo + hi) * 0.5f;
                const bool open = std::any_of(bounds.begin(), bounds.end(), [centre](const auto& b) { return StrictlyInside(b, centre); });
                if (!open) cells.push_back(engine::ui::Rect::MinMax(lo, hi));
            }
        }
    }
    // The cells are drawn as pictures of the mask's colour, under the lifted elements.
    for (auto& ref : cellNodes) {
        if (auto* n = ref.Get()) GetEngine().DestroyImmediate(*n);
    }
    cellNodes.clear();
    const auto& rect = GetRectTransform();
    const engine::Vec2 origin{rect.GetRect().x, rect.GetRect().y};
    for (std::size_t i = 0; i < cells.size(); ++i) {
        auto& node = GetNode().CreateChild("Cell" + std::to_string(i));
        auto& cellRect = node.AddComponent<engine::ui::RectTransform>();
        cellRect.SetAnchors({0, 0}, {0, 0});
        cellRect.SetPivot({0, 0});
        cellRect.SetAnchoredPosition(cells[i].Min() - origin);
        cellRect.SetSizeDelta(cells[i].Size());
        auto& image = node.AddComponent<engine::ui::Image>();
        image.SetColor(GetColor());
        image.SetRaycastTarget(false);
        node.SetSiblingIndex(static_cast<int>(i));
        cellNodes.push_back(engine::Ref<engine::Node>(&node));
    }
}

bool GuideMask::IsTouchValid(engine::Vec2 screenPoint) const {
    for (const auto& t : targets) {
        if (auto* target = t.Get(); target && target->ContainsScreenPoint(screenPoint)) return false;
    }
    return true;
}

void GuideMask::Update() {
    if (!isAutoRefresh) return;
    canRefresh = true;
    Refresh();
}

void GuideMask::HideGuide() {
    for (const auto& c : guideContents) {
        auto* rect = c.me.Get();
        auto* parent = c.parent.Get();
        if (!rect || !parent) {
            engine::Log::Game().error("!!!!!!!!!!!!!!!!!");
            continue;
        }
        rect->GetNode().SetParent(parent);
        rect->GetNode().SetSiblingIndex(c.index);
    }
    guideContents.clear();
    targets.clear();
    appendTargets.clear();
    isHideGuide = true;
    GetEngine().Destroy(GetNode());
}

} // namespace regional
