/*
 * Builds a new behaviour on each request and copies the template's three bump settings into it,
 * leaving the template itself untouched.
 */
#include "playback/BumpClip.h"

namespace story {

std::unique_ptr<engine::timeline::ClipBehaviour> BumpClip::CreateBehaviour(engine::timeline::TimelinePlayer&, engine::Object*) const {
    auto behaviour = std::make_unique<BumpBehaviour>();
    behaviour->m_bumpTime = m_template.m_bumpTime;
    behaviour->m_bumpVector = m_template.m_bumpVector;
    behaviour->m_bumpRotation = m_template.m_bumpRotation;
    return behaviour;
}

} // namespace story
