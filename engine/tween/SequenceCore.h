#pragma once

#include "engine/tween/TweenCore.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine::tween {

// A timeline of tweens and callbacks, played as one tween. A tween placed in a
// sequence belongs to it: it is no longer run on its own, and it starts when
// the sequence reaches its place. Its delay and loops count into its length
// (an endless tween counts as one loop).
class SequenceCore final : public TweenCore {
public:
    SequenceCore() { ease = Ease::Linear; }

    // After everything placed so far.
    void Append(std::shared_ptr<TweenCore> tween);
    // At the start of the item placed last.
    void Join(std::shared_ptr<TweenCore> tween);
    void Insert(double time, std::shared_ptr<TweenCore> tween);
    void AppendInterval(double seconds);
    // Moves everything placed so far later.
    void PrependInterval(double seconds);
    void AppendCallback(std::function<void()> callback);
    void InsertCallback(double time, std::function<void()> callback);

    bool LinkDead() const override;
    void Rewind() override;

protected:
    void Apply(float eased, int loop) override;
    // Keeps the timeline in exact seconds when it is not eased.
    void ApplyAt(double position, double loopTime, int loop) override;

private:
    struct Item {
        std::shared_ptr<TweenCore> tween; // empty for a callback
        std::function<void()> callback;
        double start = 0;
        bool done = false;
    };
    void Place(double time, std::shared_ptr<TweenCore> tween);
    void Render(double time, int loop);
    static double Length(const TweenCore& tween);

    std::vector<Item> items_;
    double lastStart_ = 0;
    double localTime_ = 0;
    int loop_ = 0;
};

} // namespace engine::tween
