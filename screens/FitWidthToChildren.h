#pragma once

#include "engine/core/Component.h"

namespace screens {

// Makes its rectangle as wide as its active children laid side by side, with
// Spacing between them and Padding at both ends, around the same centre: a row
// of icons that a layout group places then takes only the room the icons need.
// It fits late in every frame; add it before the row's layout group.
class FitWidthToChildren : public engine::Component {
public:
    float m_spacing = 0;
    float m_padding = 0;

    // Fits the width now.
    void Fit();

protected:
    void LateUpdate() override { Fit(); }
};

} // namespace screens
