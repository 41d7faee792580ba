/*
 * Picks a random phase once and then, each update, turns a clamped cosine of game time into a
 * blend of two colours.
 */
#include "screens/TintFlickering.h"

#include "engine/core/Engine.h"
#include "engine/ui/Graphic.h"
#include "screens/ArrayUtils.h"

#include <cmath>
#include <random>

namespace screens {

void TintFlickering::Awake() {
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    offset = unit(ArrayUtils::Generator()) * 3.1415927f;
}

void TintFlickering::Update() {
    auto* graphic = m_renderer.Get();
    if (!graphic) return;
    const double time = GetEngine().Time().GameSeconds();
    // Negative cosines clamp to 0, so the tint rests at m_a for half of each cycle. A cycle takes
    // 2 pi times m_period, about 3.14 at 0.5.
    const float t = engine::Clamp01(static_cast<float>(std::cos(time / m_period + offset)));
    graphic->SetColor(engine::Lerp(m_a, m_b, t));
}

} // namespace screens
