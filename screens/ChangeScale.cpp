/*
 * Hands the scaling of its node to a tween lasting m_time.
 */
#include "screens/ChangeScale.h"

#include "engine/tween/Tweens.h"

namespace screens {

void ChangeScale::Change() { engine::tween::Tweens::Scale(GetNode(), m_scale, m_time); }

} // namespace screens
