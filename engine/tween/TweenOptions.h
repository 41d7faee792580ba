#pragma once

#include "engine/core/Object.h"
#include "engine/tween/TweenCore.h"

#include <memory>
#include <utility>

namespace engine::tween {

// The settings and controls every tween handle offers. Setters return the
// handle so they chain; all of them are safe on an empty handle.
template <class Self>
class TweenOptions {
public:
    Self& SetEase(Ease ease) {
        if (core_) {
            core_->ease = ease;
            core_->customEase = nullptr;
        }
        return self();
    }
    Self& SetEase(EaseFunction ease) {
        if (core_) core_->customEase = std::move(ease);
        return self();
    }
    Self& SetDelay(double seconds) {
        if (core_) core_->delay = seconds < 0 ? 0 : seconds;
        return self();
    }
    // INFINITE_LOOPS (2147483647) or a negative count loops forever.
    Self& SetLoops(int loops, LoopType type = LoopType::Restart) {
        if (core_) {
            core_->loops = loops == 0 ? 1 : loops;
            core_->loopType = type;
        }
        return self();
    }
    // Plays on the unscaled clock, so it runs while the game is paused.
    Self& SetRealTime(bool realTime = true) {
        if (core_) core_->realTime = realTime;
        return self();
    }
    Self& SetTimeScale(float scale) {
        if (core_) core_->timeScale = scale;
        return self();
    }
    // The tween dies with this object: it is killed (without completing) once the object is destroyed.
    Self& SetLink(const Object& object) {
        if (core_) {
            core_->hasLink = true;
            core_->link = object.weak_from_this();
        }
        return self();
    }
    template <class T>
    Self& SetLink(const Ref<T>& ref) {
        if (core_) {
            core_->hasLink = true;
            core_->link = ref.Owner();
        }
        return self();
    }
    // What Tweens::Kill(target) finds the tween by.
    Self& SetTarget(const void* target) {
        if (core_) core_->target = target;
        return self();
    }
    Self& OnStart(std::function<void()> callback) { return Add(&TweenCore::onStart, std::move(callback)); }
    Self& OnUpdate(std::function<void()> callback) { return Add(&TweenCore::onUpdate, std::move(callback)); }
    Self& OnStepComplete(std::function<void()> callback) { return Add(&TweenCore::onStepComplete, std::move(callback)); }
    Self& OnComplete(std::function<void()> callback) { return Add(&TweenCore::onComplete, std::move(callback)); }
    Self& OnKill(std::function<void()> callback) { return Add(&TweenCore::onKill, std::move(callback)); }

    // Stops the tween for good; with `complete`, it first jumps to its end and runs its completion.
    void Kill(bool complete = false) const {
        if (!core_ || core_->IsKilled() || core_->InSequence()) return;
        if (complete) core_->CompleteNow();
        core_->Kill();
    }
    void Complete() const { Kill(true); }
    void Pause() const {
        if (core_) core_->SetPaused(true);
    }
    void Play() const {
        if (core_) core_->SetPaused(false);
    }

    // Not yet finished or killed.
    bool IsActive() const { return core_ && !core_->IsKilled(); }
    bool IsPlaying() const { return IsActive() && !core_->IsPaused(); }
    bool IsComplete() const { return core_ && core_->IsComplete(); }
    double Elapsed() const { return core_ ? core_->Elapsed() : 0; }
    double Duration() const { return core_ ? core_->duration : 0; }
    int CompletedLoops() const { return core_ ? core_->CompletedLoops() : 0; }
    bool Empty() const { return !core_; }
    explicit operator bool() const { return static_cast<bool>(core_); }
    const std::shared_ptr<TweenCore>& Core() const { return core_; }

protected:
    TweenOptions() = default;
    explicit TweenOptions(std::shared_ptr<TweenCore> core) : core_(std::move(core)) {}
    std::shared_ptr<TweenCore> core_;

private:
    Self& self() { return static_cast<Self&>(*this); }
    Self& Add(std::vector<std::function<void()>> TweenCore::*list, std::function<void()> callback) {
        if (core_ && callback) ((*core_).*list).push_back(std::move(callback));
        return self();
    }
};

} // namespace engine::tween
