#pragma once

#include "coloring/HintRequest.h"
#include "engine/core/Component.h"

namespace engine::ui {
class RawImage;
}

namespace coloring {

// Turns a hint into the inputs of the highlight shader on the canvas
// display's highlight layer, and pulses the glow.
class HintMaterialDisplay : public engine::Component, public IHintDisplay {
public:
    static constexpr const char* Glow = "_Glow";
    static constexpr const char* Colored = "_Colored";
    static constexpr const char* Alpha = "_Alpha";
    static constexpr const char* GlowT = "_GlowT";

    engine::Ref<engine::ui::RawImage> m_highlightRenderer;
    // Angular speed of the glow pulse, radians per second.
    float m_tutorialPulseLength = 1;

    void SetStyleFrom(const HintRequest& request) override;

protected:
    void Update() override;
};

} // namespace coloring
