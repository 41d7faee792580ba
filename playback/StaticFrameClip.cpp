/*
 * Builds a new StaticFrame from the clip's values on each call, ignoring both the player and the
 * binding.
 */
#include "playback/StaticFrameClip.h"

#include "playback/StaticFrame.h"

namespace story {

std::unique_ptr<engine::timeline::ClipBehaviour> StaticFrameClip::CreateBehaviour(engine::timeline::TimelinePlayer&, engine::Object*) const {
    return std::make_unique<StaticFrame>(m_position, m_size, m_rotation, m_removeCondition);
}

} // namespace story
