#pragma once

#include "painting/BrushClock.h"
#include "painting/CanvasAnimation.h"

#include <functional>
#include <memory>

namespace painting {

// The timed step routine of the brushes. The first step notes the start time
// and draws nothing; every further step calls the update with the progress
// (1 while the clock's ForceFinish is set) and ends after the call with 1.
// Time is read from the clock of the painter that started it.
class BrushRoutine : public engine::IStepSequence {
public:
    BrushRoutine(std::shared_ptr<const BrushClock> clock, std::function<void(float)> update, float duration)
        : clock_(std::move(clock)), update_(std::move(update)), duration_(duration) {}
    bool Step() override;
    // Not supported: the routine runs once.
    void Reset();

private:
    std::shared_ptr<const BrushClock> clock_;
    std::function<void(float)> update_;
    float duration_;
    double start_ = 0;
    double end_ = 0;
    bool started_ = false;
    bool ended_ = false;
};

// A brush starts its routines on the clock of the painter that owns it.
class BaseBrush {
public:
    std::shared_ptr<BrushRoutine> Animate(std::function<void(float)> update, float duration) const;
    std::shared_ptr<CanvasAnimation> AnimateIfCan(const std::shared_ptr<CanvasAnimation>& animation, std::function<void(float)> update,
                                                  float time) const;

protected:
    explicit BaseBrush(std::shared_ptr<const BrushClock> clock) : clock_(std::move(clock)) {}
    ~BaseBrush() = default;

private:
    std::shared_ptr<const BrushClock> clock_;
};

} // namespace painting
