/*
 * Writes a hint's look into the highlight image's material as inputs of 0 or 1, and moves the
 * glow's pulse on with game time in Update.
 */
#include "coloring/HintMaterialDisplay.h"

#include "engine/core/Engine.h"
#include "engine/gfx/Material.h"
#include "engine/ui/RawImage.h"

#include <cmath>

namespace coloring {

namespace {
// Gives null when the image is gone; both callers then write nothing.
std::shared_ptr<engine::gfx::Material> MaterialOf(const engine::Ref<engine::ui::RawImage>& image) {
    auto* raw = image.Get();
    return raw ? raw->Material().As<engine::gfx::Material>() : nullptr;
}
} // namespace

void HintMaterialDisplay::SetStyleFrom(const HintRequest& request) {
    if (auto material = MaterialOf(m_highlightRenderer)) {
        material->SetFloat(Glow, request.IsGlowing ? 1.0f : 0.0f);
        material->SetFloat(Colored, request.IsColored ? 1.0f : 0.0f);
        material->SetFloat(Alpha, request.ShowHighlight ? 1.0f : 0.0f);
    }
}

void HintMaterialDisplay::Update() {
    if (auto material = MaterialOf(m_highlightRenderer)) {
        const double t = GetEngine().Time().GameSeconds();
        // Shifts the sine from -1..1 to 0..1; at speed 1 a full pulse takes about 6.28 seconds.
        material->SetFloat(GlowT, static_cast<float>((std::sin(t * m_tutorialPulseLength) + 1) / 2));
    }
}

} // namespace coloring
