#pragma once

#include "painting/CanvasAnimation.h"

#include <functional>
#include <memory>

namespace painting {

// The timed step routine of the brushes. The first step notes the start time
// and draws nothing; every further step calls the update with the progress
// (1 when BaseBrush::ForceFinish is set) and ends after the call with 1.
class BrushRoutine : public engine::IStepSequence {
public:
    BrushRoutine(std::function<void(float)> update, float duration) : update_(std::move(update)), duration_(duration) {}
    bool Step() override;
    // Not supported: the routine runs once.
    void Reset();

private:
    std::function<void(float)> update_;
    float duration_;
    double start_ = 0;
    double end_ = 0;
    bool started_ = false;
    bool ended_ = false;
};

class BaseBrush {
public:
    static inline bool ForceFinish = false;

    static std::shared_ptr<BrushRoutine> Animate(std::function<void(float)> update, float duration);
    static std::shared_ptr<CanvasAnimation> AnimateIfCan(const std::shared_ptr<CanvasAnimation>& animation, std::function<void(float)> update,
                                                         float time);

    // Game time in seconds: the running engine's scaled clock, or the clock a
    // test installs (an empty function restores the engine's).
    static double Now();
    static void SetClock(std::function<double()> clock);

protected:
    BaseBrush() = default;
    ~BaseBrush() = default;
};

} // namespace painting
