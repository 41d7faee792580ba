/*
 * Holds the engine's list of tweens and moves them on once per tween phase. Awake subscribes Step
 * to that phase; Step advances the tweens, kills those that complete, and Compact then drops the
 * dead ones. Loops that may run callbacks work on a copy of the list, so callbacks can add tweens
 * freely. Killed tweens and those owned by a sequence can stay listed until the next Compact, so
 * the queries filter them out.
 */
#include "engine/tween/TweenRunner.h"

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/tween/TweenCore.h"

#include <algorithm>

namespace engine::tween {

TweenRunner& TweenRunner::Of(Engine& engine) { return engine.HostSystem<TweenRunner>("Tweens"); }

TweenRunner& TweenRunner::Current() { return Of(Engine::Current()); }

TweenRunner* TweenRunner::Find(const Engine& engine) { return engine.FindHostSystem<TweenRunner>(); }

void TweenRunner::Awake() {
    phase_ = GetEngine().Phase(FramePhase::Tweens).Subscribe([this](const FrameTime& t) { Step(t); });
}

// The subscribed callback holds `this`, so the subscription must not outlive the runner.
void TweenRunner::OnDestroy() { phase_.Reset(); }

void TweenRunner::Add(std::shared_ptr<TweenCore> tween) { tweens_.push_back(std::move(tween)); }

void TweenRunner::Step(const FrameTime& time) {
    struct CompactOnExit {
        TweenRunner& runner;
        // A destructor does the cleanup, so it also happens when a callback throws.
        ~CompactOnExit() { runner.Compact(); }
    } compact{*this};
    // Tweens made by callbacks during this step start in the next frame.
    auto snapshot = tweens_;
    for (auto& tween : snapshot) {
        // Checked at each turn, since a callback of an earlier tween may have killed this one or
        // placed it in a sequence.
        if (tween->IsKilled() || tween->InSequence()) continue;
        if (tween->LinkDead()) {
            tween->Kill();
            continue;
        }
        if (tween->IsPaused()) continue;
        const Ticks delta = tween->realTime ? time.realDelta : time.gameDelta;
        // With 0.02 seconds of delta and a time scale of 2, a tween at 1.0 moves to 1.04. Killing
        // after completion makes onKill follow onComplete.
        if (tween->GoTo(tween->Elapsed() + TicksToSeconds(delta) * tween->timeScale)) tween->Kill();
    }
}

void TweenRunner::Compact() {
    // Dropping a placed tween does not end it: the sequence's item shares ownership.
    tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(), [](auto& t) { return t->IsKilled() || t->InSequence(); }),
                  tweens_.end());
}

int TweenRunner::KillTarget(const void* target, bool complete) {
    // Tweens without a target hold null, so a null search would match all of them.
    if (!target) return 0;
    auto snapshot = tweens_;
    int count = 0;
    for (auto& tween : snapshot) {
        if (tween->IsKilled() || tween->InSequence() || tween->target != target) continue;
        if (complete) tween->CompleteNow();
        // Does nothing if a completion callback has already killed the tween; it is counted either
        // way.
        tween->Kill();
        ++count;
    }
    return count;
}

int TweenRunner::KillAll(bool complete) {
    // Tweens that callbacks add meanwhile are not in the copy and keep running.
    auto snapshot = tweens_;
    int count = 0;
    for (auto& tween : snapshot) {
        if (tween->IsKilled() || tween->InSequence()) continue;
        if (complete) tween->CompleteNow();
        tween->Kill();
        ++count;
    }
    return count;
}

bool TweenRunner::HasTarget(const void* target) const {
    return std::any_of(tweens_.begin(), tweens_.end(),
                       [target](auto& t) { return !t->IsKilled() && !t->InSequence() && t->target == target; });
}

std::size_t TweenRunner::ActiveCount() const {
    return static_cast<std::size_t>(
        std::count_if(tweens_.begin(), tweens_.end(), [](auto& t) { return !t->IsKilled() && !t->InSequence(); }));
}

std::size_t TweenRunner::EndingCount() const {
    return static_cast<std::size_t>(std::count_if(tweens_.begin(), tweens_.end(), [](auto& t) {
        // A sequence counts as one tween here, and is left out only when it loops endlessly
        // itself.
        return !t->IsKilled() && !t->InSequence() && !t->Infinite();
    }));
}

} // namespace engine::tween
