#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <vector>

namespace engine::ui {

class RectTransform;

// Lays out the active child rectangles of its node from left to right with
// Spacing between them, inside the padding, keeping each child's size. The
// row as a whole and each child within it are placed by ChildAlignment. It lays
// out late in every frame; LayoutRebuilder does it at once.
class HorizontalLayoutGroup : public Component {
public:
    enum class Alignment { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };
    struct Padding {
        float left = 0, right = 0, top = 0, bottom = 0;
    };

    float Spacing() const { return spacing_; }
    void SetSpacing(float spacing) { spacing_ = spacing; }
    Padding GetPadding() const { return padding_; }
    void SetPadding(Padding padding) { padding_ = padding; }
    Alignment ChildAlignment() const { return alignment_; }
    void SetChildAlignment(Alignment alignment) { alignment_ = alignment; }

    // Places the children now.
    void Rebuild();

protected:
    void LateUpdate() override { Rebuild(); }

private:
    float spacing_ = 0;
    Padding padding_;
    Alignment alignment_ = Alignment::MiddleCenter;
    std::vector<RectTransform*> children_; // kept between rebuilds, so a frame allocates nothing
};

} // namespace engine::ui
