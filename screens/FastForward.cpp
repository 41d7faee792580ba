#include "screens/FastForward.h"

#include "engine/core/Engine.h"

namespace screens {

void FastForward::Faster() {
    ++requests;
    engine::Engine::Current().SetTimeScale(FAST_TIME_SCALE);
}

void FastForward::Slower() {
    --requests;
    if (requests <= 0) engine::Engine::Current().SetTimeScale(1.0f);
}

} // namespace screens
