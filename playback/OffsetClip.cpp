/*
 * Scales a camera offset by the clip's weight on each frame, using values copied from the clip's
 * template into each new behaviour.
 */
#include "playback/OffsetClip.h"

namespace story {

void OffsetClip::OffsetBehaviour::ProcessFrame(const engine::timeline::ClipFrame& frame) {
    const float w = frame.weight;
    offset = m_offset * w;
    // No zoom is 1, not 0, hence the blend from 1: m_zoom 2 at weight 0.5 gives 1.5.
    zoom = engine::Lerp(1.0f, m_zoom, w);
    rotation = m_rotation * w;
}

std::unique_ptr<engine::timeline::ClipBehaviour> OffsetClip::CreateBehaviour(engine::timeline::TimelinePlayer&, engine::Object*) const {
    auto behaviour = std::make_unique<OffsetBehaviour>();
    behaviour->m_offset = m_template.m_offset;
    behaviour->m_zoom = m_template.m_zoom;
    behaviour->m_rotation = m_template.m_rotation;
    return behaviour;
}

} // namespace story
