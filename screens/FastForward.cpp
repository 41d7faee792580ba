/*
 * Counts requests so that overlapping callers share one speed-up, which ends with the last of
 * them.
 */
#include "screens/FastForward.h"

#include "engine/core/Engine.h"

namespace screens {

void FastForward::Faster() {
    ++requests;
    GetEngine().SetTimeScale(FAST_TIME_SCALE);
}

void FastForward::Slower() {
    --requests;
    if (requests <= 0) GetEngine().SetTimeScale(1.0f);
}

} // namespace screens
