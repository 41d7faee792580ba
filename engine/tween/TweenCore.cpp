/*
 * Maps an absolute time to a loop and a position in it, applies the value and runs the callbacks
 * due. GoTo does this work; Advance and CompleteNow only choose a time for it. Subclasses supply
 * Startup and Apply, and killing is a separate state that stops further moves.
 */
#include "engine/tween/TweenCore.h"

#include <cmath>
#include <limits>

namespace engine::tween {

double TweenCore::FullDuration() const {
    if (Infinite()) return std::numeric_limits<double>::infinity();
    return delay + duration * (loops < 1 ? 1 : loops);
}

bool TweenCore::LinkDead() const {
    // Without the flag, a tween that was never linked would look the same as one whose object is
    // gone.
    if (!hasLink) return false;
    auto owner = link.lock();
    return !owner || owner->IsDestroyed();
}

float TweenCore::EaseOf(float t) const { return customEase ? customEase(t) : Evaluate(ease, t); }

void TweenCore::ApplyAt(double position, double, int loop) { Apply(EaseOf(static_cast<float>(position)), loop); }

void TweenCore::Run(const std::vector<std::function<void()>>& callbacks) {
    // A callback may add callbacks to the same list.
    auto copy = callbacks;
    for (auto& cb : copy) {
        if (cb) cb();
    }
}

bool TweenCore::GoTo(double time) {
    if (killed_) return complete_;
    if (time < 0) time = 0;
    elapsed_ = time;
    // Staying at or past the end must not run the completion callbacks again; an earlier time
    // reopens the tween.
    if (complete_ && time >= FullDuration()) return true;
    complete_ = false;
    if (time < delay) return false;
    if (!started_) {
        // Rewind leaves this set, so Startup and onStart run once in the tween's life, not once
        // per restart.
        started_ = true;
        Startup();
        Run(onStart);
    }
    const double p = time - delay;
    const int loopCount = loops < 1 ? 1 : loops;
    // Zero durations end here too, which keeps the divisions by duration below valid.
    if (duration <= 0 || (!Infinite() && p >= duration * loopCount)) {
        const int last = Infinite() ? completedLoops_ : loopCount - 1;
        // A yoyo of two loops ends on loop 1, which runs backwards, so its final position is 0.
        const bool backwards = loopType == LoopType::Yoyo && last % 2 == 1;
        ApplyAt(backwards ? 0.0 : 1.0, backwards ? 0.0 : duration, last);
        Run(onUpdate);
        // With three loops and one already counted, a jump to the end runs onStepComplete twice.
        const int steps = (Infinite() ? 1 : loopCount) - completedLoops_;
        completedLoops_ = Infinite() ? completedLoops_ + 1 : loopCount;
        for (int i = 0; i < steps; ++i) Run(onStepComplete);
        complete_ = true;
        Run(onComplete);
        return true;
    }
    const int loop = static_cast<int>(std::floor(p / duration));
    double loopTime = p - loop * duration;
    if (loop > completedLoops_) {
        const int passed = loop - completedLoops_;
        completedLoops_ = loop;
        for (int i = 0; i < passed; ++i) Run(onStepComplete);
        if (killed_) return false;
    }
    // Mirrors the time: 0.25 into a backward loop of 1 second becomes 0.75.
    if (loopType == LoopType::Yoyo && loop % 2 == 1) loopTime = duration - loopTime;
    ApplyAt(loopTime / duration, loopTime, loop);
    Run(onUpdate);
    return false;
}

void TweenCore::CompleteNow() {
    if (killed_ || complete_) return;
    if (Infinite()) {
        // An endless tween ends at the end of the loop it is in.
        const double p = elapsed_ > delay ? elapsed_ - delay : 0;
        const double loopEnd = duration > 0 ? (std::floor(p / duration) + 1) * duration : 0;
        const int saved = loops;
        // A temporary finite count sends GoTo into its ending branch. With duration 1 and 2.4
        // seconds played, loops becomes 3 and the tween ends at 3.
        loops = static_cast<int>(duration > 0 ? std::floor(p / duration) + 1 : 1);
        GoTo(delay + loopEnd);
        loops = saved;
        return;
    }
    GoTo(FullDuration());
}

void TweenCore::Kill() {
    if (killed_) return;
    // Set first, so a kill callback that calls Kill again returns at once.
    killed_ = true;
    Run(onKill);
}

void TweenCore::Rewind() {
    // Before Startup there is no start value to go back to, so nothing is applied.
    if (started_) Apply(EaseOf(0), 0);
    elapsed_ = 0;
    completedLoops_ = 0;
    complete_ = false;
}

} // namespace engine::tween
