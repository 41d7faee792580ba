#pragma once

#include "engine/core/Math.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

#include <functional>
#include <type_traits>

namespace engine {
class Node;
}
namespace engine::ui {
class Graphic;
class Image;
class RectTransform;
class UIGroup;
} // namespace engine::ui

namespace engine::tween {

// Makes tweens. Every tween starts playing at the next tween phase of the
// frame loop, on game time with the default ease, unless told otherwise. The
// shortcuts on scene objects are linked to the object and use it as their
// target, so they die with it and Kill(object) stops them.
class Tweens {
public:
    // Any value with +, - and * float: float, Vec2, Vec3, Color.
    template <class T>
    static Tween To(std::function<T()> getter, std::function<void(T)> setter, std::type_identity_t<T> end, double duration);
    template <class T>
    static Tween FromTo(std::function<T()> getter, std::function<void(T)> setter, std::type_identity_t<T> from,
                        std::type_identity_t<T> end, double duration);

    static Tween Punch(std::function<Vec3()> getter, std::function<void(Vec3)> setter, Vec3 punch, double duration,
                       int vibrato = 10, float elasticity = 1);
    // Calls back once after `delay` seconds.
    static Tween DelayedCall(double delay, std::function<void()> callback, bool realTime = false);
    static Sequence MakeSequence();

    // Shortcuts.
    static Tween Fade(ui::UIGroup& group, float alpha, double duration);
    static Tween Fade(ui::Graphic& graphic, float alpha, double duration);
    static Tween Tint(ui::Graphic& graphic, Color color, double duration);
    static Tween Fill(ui::Image& image, float amount, double duration);
    static Tween Scale(Node& node, Vec3 scale, double duration);
    static Tween Scale(Node& node, float scale, double duration);
    static Tween Rotate(Node& node, float degrees, double duration);
    static Tween MoveLocal(Node& node, Vec3 position, double duration);
    static Tween Move(ui::RectTransform& rect, Vec2 anchoredPosition, double duration);
    static Tween Size(ui::RectTransform& rect, Vec2 sizeDelta, double duration);
    static Tween AnchorMin(ui::RectTransform& rect, Vec2 anchor, double duration);
    static Tween AnchorMax(ui::RectTransform& rect, Vec2 anchor, double duration);
    // Adds `punch` to the scale and swings back to it.
    static Tween PunchScale(Node& node, Vec3 punch, double duration, int vibrato = 10, float elasticity = 1);
    static Tween PunchMove(ui::RectTransform& rect, Vec2 punch, double duration, int vibrato = 10, float elasticity = 1);

    // Kills the running tweens with this target; completes them first when asked.
    static int Kill(const void* target, bool complete = false);
    static int KillAll(bool complete = false);
    static bool IsTweening(const void* target);
    static std::size_t ActiveCount();
    // Active tweens that end by themselves (endless loops left out).
    static std::size_t EndingCount();

private:
    static Tween Start(std::shared_ptr<TweenCore> core);
};

} // namespace engine::tween

#include "engine/tween/ValueTween.h"

namespace engine::tween {

template <class T>
Tween Tweens::To(std::function<T()> getter, std::function<void(T)> setter, std::type_identity_t<T> end, double duration) {
    auto core = std::make_shared<ValueTween<T>>(std::move(getter), std::move(setter), end);
    core->duration = duration < 0 ? 0 : duration;
    return Start(core);
}

template <class T>
Tween Tweens::FromTo(std::function<T()> getter, std::function<void(T)> setter, std::type_identity_t<T> from,
                     std::type_identity_t<T> end, double duration) {
    auto core = std::make_shared<ValueTween<T>>(std::move(getter), std::move(setter), end);
    core->SetFrom(from);
    core->duration = duration < 0 ? 0 : duration;
    return Start(core);
}

} // namespace engine::tween
