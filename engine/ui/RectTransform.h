#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Affine2.h"
#include "engine/ui/Rect.h"

#include <array>

namespace engine::ui {

class Canvas;

// The placement of a UI element inside its parent's rectangle. The anchors
// (0..1 of the parent's rectangle) give a reference area; the element's size is
// that area grown by SizeDelta, and its pivot sits at the anchored point plus
// AnchoredPosition. Rotation and scale are the node's transform, applied about
// the pivot. A rectangle on a Canvas node is the canvas itself.
//
// Spaces: local space has the pivot at the origin; world space is the space of
// the canvas roots, which for screen canvases is the screen in pixels (origin
// bottom-left), so world and screen points coincide.
class RectTransform : public Component {
public:
    Vec2 AnchorMin() const { return anchorMin_; }
    Vec2 AnchorMax() const { return anchorMax_; }
    Vec2 Pivot() const { return pivot_; }
    Vec2 AnchoredPosition() const { return anchoredPosition_; }
    Vec2 SizeDelta() const { return sizeDelta_; }
    void SetAnchorMin(Vec2 v);
    void SetAnchorMax(Vec2 v);
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 v);
    void SetAnchoredPosition(Vec2 v);
    void SetSizeDelta(Vec2 v);
    // Sets anchors, size and position together, in a parent rectangle the caller
    // has just measured (the parent's GetRect): a layout placing its children
    // measures the parent once for all of them.
    void PlaceIn(const Rect& parentRect, Vec2 anchorMin, Vec2 anchorMax, Vec2 sizeDelta, Vec2 anchoredPosition);
    // Sets the size along both axes, whatever the anchors.
    void SetSize(Vec2 size);
    // The distances of the lower-left and upper-right corners from their anchors.
    Vec2 OffsetMin() const;
    Vec2 OffsetMax() const;
    void SetOffsetMin(Vec2 v);
    void SetOffsetMax(Vec2 v);

    // Scale and rotation live on the node's transform.
    Vec3 LocalScale() const;
    void SetLocalScale(Vec3 scale);
    float LocalRotation() const;
    void SetLocalRotation(float degrees);

    // The rectangle in local space (pivot at the origin).
    Rect GetRect() const;
    Vec2 Size() const { return GetRect().Size(); }
    // The pivot's position in the parent's local space.
    Vec2 LocalPosition() const;
    void SetLocalPosition(Vec2 position);

    // Local to world.
    Affine2 LocalToWorldMatrix() const;
    Vec2 LocalToWorld(Vec2 local) const;
    Vec2 WorldToLocal(Vec2 world) const;
    Vec2 WorldPosition() const { return LocalToWorld({0, 0}); }
    void SetWorldPosition(Vec2 world);
    // Corners in world space: bottom-left, top-left, top-right, bottom-right.
    std::array<Vec2, 4> GetWorldCorners() const;
    // Screen points: the same as world points for screen canvases.
    Vec2 ScreenToLocal(Vec2 screen) const { return WorldToLocal(screen); }
    Vec2 LocalToScreen(Vec2 local) const { return LocalToWorld(local); }
    bool ContainsScreenPoint(Vec2 screen) const { return GetRect().Contains(ScreenToLocal(screen)); }

    // The rectangle and the placement in the parent's space for a parent
    // rectangle already known, for walks down the tree that would otherwise
    // measure every parent again. Not for the rectangle of a root canvas.
    Rect RectIn(const Rect& parentRect) const;
    Affine2 LocalMatrixIn(const Rect& parentRect) const;
    // The pivot's position in the parent's space for that parent rectangle.
    Vec2 PositionIn(const Rect& parentRect) const;

    RectTransform* ParentRect() const;
    Canvas* RootCanvas() const;

    // The local-to-world map of any node, through rectangles and plain nodes alike.
    static Affine2 NodeToWorld(const Node* node);

private:
    // The same map, each placement measuring its parents anew (for trees deeper than the walk keeps).
    static Affine2 NodeToWorldByParents(const Node* node);
    Rect ParentRectLocal() const;
    // The placement relative to the parent node.
    Affine2 LocalMatrix() const;
    void SyncNode();

    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 anchoredPosition_{};
    Vec2 sizeDelta_{100, 100};
};

} // namespace engine::ui
