#pragma once

#include "engine/tween/TweenCore.h"

#include <functional>
#include <utility>

namespace engine::tween {

// Animates a value read by a getter and written by a setter, from the value it
// has when the tween starts (or an explicit start) to an end value. T needs
// +, - and * float (floats, vectors, colours).
template <class T>
class ValueTween final : public TweenCore {
public:
    ValueTween(std::function<T()> getter, std::function<void(T)> setter, T end)
        : getter_(std::move(getter)), setter_(std::move(setter)), end_(end) {}

    void SetFrom(T from) {
        from_ = from;
        hasFrom_ = true;
    }
    // The end value is an offset from the start value.
    void SetRelative(bool relative) { relative_ = relative; }
    T StartValue() const { return start_; }
    T EndValue() const { return end_; }

protected:
    void Startup() override {
        start_ = hasFrom_ ? from_ : getter_();
        if (relative_) end_ = start_ + end_;
    }
    void Apply(float eased, int loop) override {
        const T change = end_ - start_;
        T value = start_ + change * eased;
        if (loopType == LoopType::Incremental) value = value + change * static_cast<float>(loop);
        setter_(value);
    }

private:
    std::function<T()> getter_;
    std::function<void(T)> setter_;
    T end_;
    T start_{};
    T from_{};
    bool hasFrom_ = false;
    bool relative_ = false;
};

} // namespace engine::tween
