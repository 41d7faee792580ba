#pragma once

#include "engine/tween/SequenceCore.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenOptions.h"

#include <functional>

namespace engine::tween {

// A handle to a sequence: tweens and callbacks placed on one timeline.
// Build it in the frame it is made in; it starts playing in the next tween phase.
class Sequence : public TweenOptions<Sequence> {
public:
    Sequence() = default;
    explicit Sequence(std::shared_ptr<SequenceCore> core) : TweenOptions(core), sequence_(std::move(core)) {}

    Sequence& Append(const Tween& tween);
    Sequence& Append(const Sequence& sequence);
    Sequence& Join(const Tween& tween);
    Sequence& Join(const Sequence& sequence);
    Sequence& Insert(double time, const Tween& tween);
    Sequence& AppendInterval(double seconds);
    Sequence& PrependInterval(double seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(double time, std::function<void()> callback);

    operator Tween() const { return Tween(core_); }

private:
    std::shared_ptr<SequenceCore> sequence_;
};

} // namespace engine::tween
