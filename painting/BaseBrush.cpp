#include "painting/BaseBrush.h"

#include "engine/core/Engine.h"
#include "engine/core/Errors.h"

namespace painting {

namespace {
std::function<double()>& ClockOverride() {
    static std::function<double()> clock;
    return clock;
}
} // namespace

bool BrushRoutine::Step() {
    if (ended_) return false;
    if (!started_) {
        started_ = true;
        start_ = BaseBrush::Now();
        end_ = start_ + static_cast<double>(duration_);
        return true;
    }
    float progress = 1;
    if (!BaseBrush::ForceFinish) {
        const double now = BaseBrush::Now();
        // A duration of zero or less reaches the end at the second step.
        progress = now >= end_ ? 1.0f : static_cast<float>((now - start_) / (end_ - start_));
        progress = engine::Clamp01(progress);
    }
    if (progress >= 1) ended_ = true;
    update_(progress);
    return !ended_;
}

void BrushRoutine::Reset() { throw engine::NotSupportedError(); }

std::shared_ptr<BrushRoutine> BaseBrush::Animate(std::function<void(float)> update, float duration) {
    return std::make_shared<BrushRoutine>(std::move(update), duration);
}

std::shared_ptr<CanvasAnimation> BaseBrush::AnimateIfCan(const std::shared_ptr<CanvasAnimation>& animation, std::function<void(float)> update,
                                                         float time) {
    animation->StartAnimation(Animate(std::move(update), time));
    return animation;
}

double BaseBrush::Now() {
    if (ClockOverride()) return ClockOverride()();
    if (auto* engine = engine::Engine::TryCurrent()) return engine->Time().GameSeconds();
    return 0;
}

void BaseBrush::SetClock(std::function<double()> clock) { ClockOverride() = std::move(clock); }

} // namespace painting
