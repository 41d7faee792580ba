#pragma once

namespace engine::ui {

class RectTransform;

// Lays out at once what layout groups would otherwise place late in the frame.
class LayoutRebuilder {
public:
    // Rebuilds every layout group under the rectangle (itself included), deepest first.
    static void ForceRebuildLayoutImmediate(RectTransform& root);
};

} // namespace engine::ui
