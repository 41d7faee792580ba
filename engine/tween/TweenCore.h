#pragma once

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"

#include <climits>
#include <functional>
#include <memory>
#include <vector>

namespace engine::tween {

enum class LoopType {
    Restart,     // each loop starts again from the start value
    Yoyo,        // every second loop runs backwards
    Incremental, // each loop goes on from where the previous one ended
};

// A loop count of this size (or any negative count) loops forever.
inline constexpr int INFINITE_LOOPS = INT_MAX;

class SequenceCore;

// The state shared by every kind of tween: timing, loops, easing, the object
// it is linked to, callbacks. Time is given as the time since the tween
// started, its delay included; GoTo moves it there and applies the value.
class TweenCore : public std::enable_shared_from_this<TweenCore> {
public:
    TweenCore() = default;
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;
    virtual ~TweenCore() = default;

    double delay = 0;
    double duration = 0; // of one loop
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = DEFAULT_EASE;
    EaseFunction customEase;
    bool realTime = false;
    float timeScale = 1;
    bool hasLink = false;
    std::weak_ptr<const Object> link;
    const void* target = nullptr;
    std::vector<std::function<void()>> onStart, onUpdate, onStepComplete, onComplete, onKill;

    bool Infinite() const { return loops < 0 || loops == INFINITE_LOOPS; }
    // Delay plus every loop; infinity for endless tweens.
    double FullDuration() const;
    bool Started() const { return started_; }
    bool IsComplete() const { return complete_; }
    bool IsKilled() const { return killed_; }
    bool IsPaused() const { return paused_; }
    void SetPaused(bool paused) { paused_ = paused; }
    double Elapsed() const { return elapsed_; }
    int CompletedLoops() const { return completedLoops_; }
    bool InSequence() const { return parent_ != nullptr; }

    // The linked object (or one linked inside a sequence) is gone.
    virtual bool LinkDead() const;

    // Moves to `time` since the start. Runs the start, step and completion
    // callbacks it passes; returns whether the tween is complete.
    bool GoTo(double time);
    void Advance(double seconds) { GoTo(elapsed_ + seconds); }
    // Jumps to the end (of the current loop when endless) and completes.
    void CompleteNow();
    // Marks the tween dead and runs its kill callbacks once.
    void Kill();
    // Back to the start state, as before the first step (sequences use it on restart).
    virtual void Rewind();

protected:
    // Called once, when the delay is over, before the first value is applied.
    virtual void Startup() {}
    // Sets the value for eased progress `eased` (0..1) of loop `loop`.
    virtual void Apply(float eased, int loop) = 0;
    // Called with the raw progress in the loop (0..1) and the time into it, in
    // seconds; the default eases the progress and applies it.
    virtual void ApplyAt(double position, double loopTime, int loop);
    // Sequences lay their own timeline out linearly unless an ease is set.
    virtual float EaseOf(float t) const;

private:
    friend class SequenceCore;
    static void Run(const std::vector<std::function<void()>>& callbacks);

    double elapsed_ = 0;
    int completedLoops_ = 0;
    bool started_ = false;
    bool complete_ = false;
    bool killed_ = false;
    bool paused_ = false;
    SequenceCore* parent_ = nullptr;
};

} // namespace engine::tween
