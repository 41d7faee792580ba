/*
 * Drives brush animations step by step against a clock. A brush wraps its update function in a
 * routine and hands it to a canvas animation; the steps turn elapsed time into a progress from 0
 * to 1.
 */
#include "painting/BaseBrush.h"

#include "engine/core/Engine.h"
#include "engine/core/Errors.h"

namespace painting {

bool BrushRoutine::Step() {
    if (ended_) return false;
    if (!started_) {
        started_ = true;
        start_ = clock_->Now();
        end_ = start_ + static_cast<double>(duration_);
        return true;
    }
    float progress = 1;
    if (!clock_->ForceFinish) {
        // Started at 10 with duration 2, a time of 10.5 gives 0.25.
        const double now = clock_->Now();
        // A duration of zero or less reaches the end at the second step.
        progress = now >= end_ ? 1.0f : static_cast<float>((now - start_) / (end_ - start_));
        progress = engine::Clamp01(progress);
    }
    // Set before the call, so the routine counts as ended even if the update throws.
    if (progress >= 1) ended_ = true;
    update_(progress);
    return !ended_;
}

void BrushRoutine::Reset() { throw engine::NotSupportedError(); }

std::shared_ptr<BrushRoutine> BaseBrush::Animate(std::function<void(float)> update, float duration) const {
    return std::make_shared<BrushRoutine>(clock_, std::move(update), duration);
}

std::shared_ptr<CanvasAnimation> BaseBrush::AnimateIfCan(const std::shared_ptr<CanvasAnimation>& animation, std::function<void(float)> update,
                                                         float time) const {
    animation->StartAnimation(Animate(std::move(update), time));
    return animation;
}

double BrushClock::Now() const {
    if (source_) return source_();
    if (engine_) return engine_->Time().GameSeconds();
    if (auto* engine = engine::Engine::TryCurrent()) return engine->Time().GameSeconds();
    // Without a time source the clock stands still, and only ForceFinish completes a routine of
    // positive duration.
    return 0;
}

} // namespace painting
