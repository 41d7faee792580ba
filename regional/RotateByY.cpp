/*
 * Advances the node's rotation each update in proportion to elapsed time.
 */
#include "regional/RotateByY.h"

#include "engine/core/Engine.h"
#include "engine/core/Node.h"

namespace regional {

void RotateByY::Update() { GetNode().transform.localRotation += speed * GetEngine().Time().DeltaTime(); }

} // namespace regional
