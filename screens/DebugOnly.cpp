/*
 * Deactivates its own node as soon as it wakes.
 */
#include "screens/DebugOnly.h"

#include "engine/core/Node.h"

namespace screens {

void DebugOnly::Awake() { GetNode().SetActive(false); }

} // namespace screens
