/*
 * Shadow and Curtain each update their own count of callers and hand it to the shared Dim, which
 * either starts a fade or finishes at once. Both ways end in the same closure, which sets the
 * touch blocking and then runs the callback; the waiting routines rely on that callback to end.
 */
#include "screens/DimController.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "screens/RoutineUtils.h"

namespace screens {

void DimController::Dim(const engine::Ref<engine::ui::Image>& image, int count, bool active, float alpha, float delay,
                        Callback callback) {
    // Captures the reference and not a pointer, because the image may be gone by the time the fade
    // completes.
    auto finish = [image, active, callback = std::move(callback)] {
        if (auto* target = image.Get()) target->SetRaycastTarget(active);
        if (callback) callback();
    };
    // Two raises and two lowers give the counts 1, 2, 1, 0: the first and the last call fade, the
    // two between finish at once, without the delay.
    const bool fades = active ? count == 1 : count == 0;
    auto* target = image.Get();
    if (!fades || !target) {
        finish();
        return;
    }
    engine::tween::Tweens::Fade(*target, active ? alpha : 0.0f, FADE_SECONDS).SetDelay(delay).OnComplete(std::move(finish));
}

void DimController::Shadow(bool active, Callback callback) {
    shadowCount += active ? 1 : -1;
    Dim(m_shadow, shadowCount, active, SHADOW_ALPHA, 0.0f, std::move(callback));
}

void DimController::Curtain(bool active, float delay, Callback callback) {
    curtainCount += active ? 1 : -1;
    Dim(m_curtain, curtainCount, active, CURTAIN_ALPHA, delay, std::move(callback));
}

// Both routines touch this controller only before their first wait.
engine::Routine DimController::ShadowWait(bool active) {
    auto [routine, callback] = RoutineUtils::WaitForCallback();
    Shadow(active, std::move(callback));
    co_await routine;
}

engine::Routine DimController::CurtainWait(bool active) {
    auto [routine, callback] = RoutineUtils::WaitForCallback();
    Curtain(active, 0.0f, std::move(callback));
    co_await routine;
}

} // namespace screens
