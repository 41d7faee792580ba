/*
 * Works out where a UI rectangle lies from its anchors, pivot, size delta and anchored position,
 * and composes matrices from there up to the root. Size and position are not cached: they are
 * computed from the parent's rectangle on each call. Setters of those values finish by copying the
 * resulting position into the node's transform. That copy is for outside readers; the matrices of
 * nodes with a rectangle compute the position again and take only rotation and scale from the
 * transform.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/Node.h"
#include "engine/ui/Canvas.h"

namespace engine::ui {

namespace {
Vec2 Mul(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }

Affine2 NodePlacement(const Node& node) {
    return Affine2::Placement(node.transform.localPosition.XY(), node.transform.localRotation,
                              {node.transform.localScale.x, node.transform.localScale.y});
}
} // namespace

void RectTransform::SetAnchorMin(Vec2 v) { anchorMin_ = v; SyncNode(); }
void RectTransform::SetAnchorMax(Vec2 v) { anchorMax_ = v; SyncNode(); }
void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    anchorMin_ = min;
    anchorMax_ = max;
    SyncNode();
}
void RectTransform::SetPivot(Vec2 v) { pivot_ = v; SyncNode(); }
void RectTransform::SetAnchoredPosition(Vec2 v) { anchoredPosition_ = v; SyncNode(); }
void RectTransform::SetSizeDelta(Vec2 v) { sizeDelta_ = v; SyncNode(); }

// The caller passes the rectangle of this node's parent, which saves measuring the chain above for
// each child. The pivot is kept as it is.
void RectTransform::PlaceIn(const Rect& parentRect, Vec2 anchorMin, Vec2 anchorMax, Vec2 sizeDelta, Vec2 anchoredPosition) {
    anchorMin_ = anchorMin;
    anchorMax_ = anchorMax;
    sizeDelta_ = sizeDelta;
    anchoredPosition_ = anchoredPosition;
    // What SyncNode finds for a rectangle inside a parent rectangle.
    const Vec2 p = PositionIn(parentRect);
    GetNode().transform.localPosition.x = p.x;
    GetNode().transform.localPosition.y = p.y;
}

void RectTransform::SetSize(Vec2 size) {
    const Vec2 parent = ParentRectLocal().Size();
    // The anchors already supply part of the size: stretched over a parent 200 wide, a wanted
    // width of 150 needs a delta of -50.
    sizeDelta_ = size - Mul(anchorMax_ - anchorMin_, parent);
    SyncNode();
}

Vec2 RectTransform::OffsetMin() const { return anchoredPosition_ - Mul(sizeDelta_, pivot_); }
Vec2 RectTransform::OffsetMax() const { return anchoredPosition_ + Mul(sizeDelta_, Vec2{1, 1} - pivot_); }

void RectTransform::SetOffsetMin(Vec2 v) {
    // Moves the lower-left corner and leaves the upper-right one in place. With delta 100, pivot
    // 0.5 and position 50 the offsets are 0 and 100; setting the minimum to 20 gives delta 80 and
    // position 60, so the maximum is still 60 + 40 = 100.
    const Vec2 offset = v - OffsetMin();
    sizeDelta_ -= offset;
    anchoredPosition_ += Mul(offset, Vec2{1, 1} - pivot_);
    SyncNode();
}

void RectTransform::SetOffsetMax(Vec2 v) {
    const Vec2 offset = v - OffsetMax();
    sizeDelta_ += offset;
    // The position takes the pivot's share of the growth, which keeps OffsetMin unchanged.
    anchoredPosition_ += Mul(offset, pivot_);
    SyncNode();
}

Vec3 RectTransform::LocalScale() const { return GetNode().transform.localScale; }
void RectTransform::SetLocalScale(Vec3 scale) { GetNode().transform.localScale = scale; }
float RectTransform::LocalRotation() const { return GetNode().transform.localRotation; }
void RectTransform::SetLocalRotation(float degrees) { GetNode().transform.localRotation = degrees; }

Canvas* RectTransform::RootCanvas() const {
    Canvas* found = nullptr;
    for (const Node* n = &GetNode(); n; n = n->Parent()) {
        // Each canvas found further up replaces the last, so the topmost one wins; null when there
        // is none.
        if (auto* canvas = n->GetComponent<Canvas>()) found = canvas;
    }
    return found;
}

RectTransform* RectTransform::ParentRect() const {
    Node* parent = GetNode().Parent();
    return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

Rect RectTransform::ParentRectLocal() const {
    if (auto* parent = ParentRect()) return parent->GetRect();
    // Without a parent rectangle the anchors have nothing to measure, so the size is the size
    // delta and the position the anchored position.
    return {};
}

Rect RectTransform::GetRect() const {
    // A canvas whose parent has no rectangle takes its size from the canvas, not from anchors and
    // size delta.
    if (auto* canvas = GetNode().GetComponent<Canvas>(); canvas && !ParentRect()) {
        const Vec2 size = canvas->Size();
        return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
    }
    return RectIn(ParentRectLocal());
}

Rect RectTransform::RectIn(const Rect& parent) const {
    const Vec2 size = Mul(anchorMax_ - anchorMin_, parent.Size()) + sizeDelta_;
    // The pivot is the origin of local space: a 100 x 40 rectangle with a centred pivot starts at
    // (-50, -20).
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Affine2 RectTransform::LocalMatrixIn(const Rect& parent) const {
    const Node& node = GetNode();
    return Affine2::Placement(PositionIn(parent), node.transform.localRotation, {node.transform.localScale.x, node.transform.localScale.y});
}

Vec2 RectTransform::LocalPosition() const {
    if (auto* canvas = GetNode().GetComponent<Canvas>(); canvas && !ParentRect()) {
        const Vec2 screen = canvas->ScreenSize();
        return Mul(screen, pivot_);
    }
    return PositionIn(ParentRectLocal());
}

Vec2 RectTransform::PositionIn(const Rect& parent) const {
    // The pivot also picks the reference point between the anchors: with anchors 0 and 1 and pivot
    // 0.5 it is the middle of the parent.
    const Vec2 anchorPoint = anchorMin_ + Mul(anchorMax_ - anchorMin_, pivot_);
    return parent.Min() + Mul(anchorPoint, parent.Size()) + anchoredPosition_;
}

void RectTransform::SetLocalPosition(Vec2 position) {
    anchoredPosition_ += position - LocalPosition();
    SyncNode();
}

Affine2 RectTransform::LocalMatrix() const {
    const Node& node = GetNode();
    if (auto* canvas = node.GetComponent<Canvas>(); canvas && !ParentRect()) {
        // On a root canvas the scale factor takes the place of the node's own scale, while its
        // rotation still counts.
        const float s = canvas->ScaleFactor();
        return Affine2::Placement(LocalPosition(), node.transform.localRotation, {s, s});
    }
    return Affine2::Placement(LocalPosition(), node.transform.localRotation,
                              {node.transform.localScale.x, node.transform.localScale.y});
}

Affine2 RectTransform::NodeToWorld(const Node* node) {
    // Each placement needs the parent's rectangle, which measures every
    // rectangle above it, so the chain is measured once from the top down; the
    // placements then compose from the node upwards as one by one they would.
    constexpr int MAX_DEPTH = 64;
    const Node* chain[MAX_DEPTH];
    int depth = 0;
    for (const Node* n = node; n; n = n->Parent()) {
        // A chain deeper than the fixed arrays goes to the slower walk, which needs no storage and
        // composes the same placements.
        if (depth == MAX_DEPTH) return NodeToWorldByParents(node);
        chain[depth++] = n;
    }
    Affine2 local[MAX_DEPTH];
    Rect parentRect{};
    bool parentHasRect = false;
    for (int i = depth - 1; i >= 0; --i) {
        const Node& n = *chain[i];
        auto* rect = n.GetComponent<RectTransform>();
        if (!rect) {
            local[i] = NodePlacement(n);
            // A plain node breaks the chain of rectangles: the one below it measures against an
            // empty parent, just as ParentRect looks no further than the direct parent.
            parentHasRect = false;
            continue;
        }
        // Must stay the same test as in GetRect, LocalPosition and LocalMatrix, or the two walks
        // would disagree.
        if (!parentHasRect && n.GetComponent<Canvas>()) {
            // A root canvas: placed and measured by the screen.
            local[i] = rect->LocalMatrix();
            parentRect = rect->GetRect();
        } else {
            const Rect in = parentHasRect ? parentRect : Rect{};
            local[i] = rect->LocalMatrixIn(in);
            parentRect = rect->RectIn(in);
        }
        parentHasRect = true;
    }
    Affine2 m;
    // Entry 0 is the node itself, so each step puts a parent's placement on the left and the
    // node's own is applied to a point first.
    for (int i = 0; i < depth; ++i) m = local[i] * m;
    return m;
}

Affine2 RectTransform::NodeToWorldByParents(const Node* node) {
    Affine2 m;
    for (const Node* n = node; n; n = n->Parent()) {
        if (auto* rect = n->GetComponent<RectTransform>()) m = rect->LocalMatrix() * m;
        else m = NodePlacement(*n) * m;
    }
    return m;
}

Affine2 RectTransform::LocalToWorldMatrix() const { return NodeToWorld(&GetNode()); }

Vec2 RectTransform::LocalToWorld(Vec2 local) const { return LocalToWorldMatrix().Apply(local); }
Vec2 RectTransform::WorldToLocal(Vec2 world) const { return LocalToWorldMatrix().Inverse().Apply(world); }

void RectTransform::SetWorldPosition(Vec2 world) {
    // SetLocalPosition works in the parent's space, so the world point is first taken back through
    // the parent's matrix.
    SetLocalPosition(NodeToWorld(GetNode().Parent()).Inverse().Apply(world));
}

std::array<Vec2, 4> RectTransform::GetWorldCorners() const {
    const Rect r = GetRect();
    const Affine2 m = LocalToWorldMatrix();
    // The order is lower-left, upper-left, upper-right, lower-right, as seen before any rotation
    // or mirroring.
    return {m.Apply(r.Min()), m.Apply({r.x, r.y + r.height}), m.Apply(r.Max()), m.Apply({r.x + r.width, r.y})};
}

void RectTransform::SyncNode() {
    // Keep the node's own position in step for code that reads the plain transform.
    const Vec2 p = LocalPosition();
    // Only x and y are written, so a depth set on the node's z survives.
    GetNode().transform.localPosition.x = p.x;
    GetNode().transform.localPosition.y = p.y;
}

} // namespace engine::ui
