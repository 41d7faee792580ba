/*
 * Swings the camera along the amplitude vector with a sine of game time. Enabling and disabling
 * the component adds it to and removes it from the framer, while Update stores the offset that the
 * framer reads when it composes.
 */
#include "playback/FloatingCameraEffect.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "playback/Framer.h"

#include <cmath>

namespace story {

void FloatingCameraEffect::OnEnable() {
    if (auto* f = m_framer.Get()) f->AddEffect(*this);
}

void FloatingCameraEffect::OnDisable() {
    if (auto* f = m_framer.Get()) f->RemoveEffect(*this);
}

void FloatingCameraEffect::Update() {
    // A period of 0 would make the swing infinitely fast: the camera holds still.
    if (m_period == 0 || !std::isfinite(m_period)) {
        // Update comes here again every frame while the period is bad, so the flag keeps the log
        // to one line per component.
        if (!reported) {
            reported = true;
            engine::Log::Host().error("Floating camera on \"{}\": the period must not be 0; it does not float", GetNode().Name());
        }
        offset = {};
        return;
    }
    const double time = GetEngine().Time().GameSeconds();
    // The period divides the time without a factor of 2 pi, so a period of 1 gives a full swing
    // about every 6.28 seconds.
    offset = m_amplitude * static_cast<float>(std::sin(time / m_period + m_offset));
}

} // namespace story
