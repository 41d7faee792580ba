/*
 * Scales the turn by the frame time: with m_euler.z at 90, a frame of 0.02 seconds adds 1.8
 * degrees.
 */
#include "screens/PermanentSpinning.h"

#include "engine/core/Engine.h"
#include "engine/core/Node.h"

namespace screens {

void PermanentSpinning::Update() { GetNode().transform.localRotation += m_euler.z * GetEngine().Time().DeltaTime(); }

} // namespace screens
