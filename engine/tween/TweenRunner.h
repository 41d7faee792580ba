#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Time.h"

#include <memory>
#include <vector>

namespace engine {
class Engine;
}

namespace engine::tween {

class TweenCore;

// Plays the tweens of one engine in the frame's tween phase: each running
// tween advances by the frame's game time (or real time when it asks for it).
// A tween whose linked object is gone is killed before it can touch it. One
// lives in the persistent scene of each engine.
class TweenRunner : public Component {
public:
    // The one of the given engine, made when first asked for.
    static TweenRunner& Of(Engine& engine);
    // The one of the engine in use (Engine::Current).
    static TweenRunner& Current();
    // The one of the given engine if it has been made.
    static TweenRunner* Find(const Engine& engine);

    void Add(std::shared_ptr<TweenCore> tween);
    // Kills the tweens with this target; completes them first when asked. Returns how many.
    int KillTarget(const void* target, bool complete);
    int KillAll(bool complete);
    bool HasTarget(const void* target) const;
    // Tweens that are not yet finished or killed.
    std::size_t ActiveCount() const;
    // Active tweens that end by themselves: endless loops (pulses, idle
    // decoration) are left out, so a driver can tell when the game waits.
    std::size_t EndingCount() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Step(const FrameTime& time);
    void Compact();

    std::vector<std::shared_ptr<TweenCore>> tweens_;
    Subscription phase_;
};

} // namespace engine::tween
