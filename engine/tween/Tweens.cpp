/*
 * Builds tween cores around getter and setter pairs and registers them with the current
 * TweenRunner. The generic factories hand back a handle to the registered core; the scene
 * shortcuts capture the object's address in their lambdas and pass the new tween through Bound.
 * That link matters because the lambdas hold bare pointers and do not keep the object alive
 * themselves. The shortcuts made with To read their start value when the tween starts, so changes
 * made to the object before then still count.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/Node.h"
#include "engine/tween/PunchTween.h"
#include "engine/tween/SequenceCore.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIGroup.h"

namespace engine::tween {

namespace {
// Binds a shortcut to its object: linked for safety, targeted for Kill by the
// object's own address (which may differ from its Object base's).
template <class T>
Tween Bound(Tween tween, const T& object) {
    // The target is one exact address: a tween on a RectTransform is targeted by that component,
    // so the address of its Node does not match it.
    return tween.SetLink(object).SetTarget(static_cast<const void*>(&object));
}
} // namespace

Tween Tweens::Start(std::shared_ptr<TweenCore> core) {
    // The runner gets its pointer before the handle takes the core by move; the other way round it
    // would be given null.
    TweenRunner::Current().Add(core);
    return Tween(std::move(core));
}

Tween Tweens::Punch(std::function<Vec3()> getter, std::function<void(Vec3)> setter, Vec3 punch, double duration, int vibrato,
                    float elasticity) {
    // A negative duration becomes 0, as in To and FromTo.
    return Start(std::make_shared<PunchTween>(std::move(getter), std::move(setter), punch, duration < 0 ? 0 : duration, vibrato,
                                              elasticity));
}

Tween Tweens::DelayedCall(double delay, std::function<void()> callback, bool realTime) {
    auto core = std::make_shared<SequenceCore>();
    core->AppendInterval(delay);
    core->realTime = realTime;
    // An empty function is left out, since calling one throws; the sequence then just waits out
    // its interval.
    if (callback) core->onComplete.push_back(std::move(callback));
    return Start(core);
}

Sequence Tweens::MakeSequence() {
    auto core = std::make_shared<SequenceCore>();
    // Registers the core itself instead of using Start, because the caller needs a Sequence handle
    // to go on filling it.
    TweenRunner::Current().Add(core);
    return Sequence(core);
}

Tween Tweens::Fade(ui::UIGroup& group, float alpha, double duration) {
    auto* g = &group;
    // The value type is spelled out because a lambda cannot deduce the T of a std::function. If
    // alpha is 0.4 when the tween starts and the end is 0, an eased value of 0.5 writes 0.2.
    return Bound(To<float>([g] { return g->Alpha(); }, [g](float a) { g->SetAlpha(a); }, alpha, duration), group);
}

Tween Tweens::Fade(ui::Graphic& graphic, float alpha, double duration) {
    auto* g = &graphic;
    return Bound(To<float>([g] { return g->Alpha(); }, [g](float a) { g->SetAlpha(a); }, alpha, duration), graphic);
}

Tween Tweens::Tint(ui::Graphic& graphic, Color color, double duration) {
    auto* g = &graphic;
    // The setter replaces the whole colour, so `color` must also carry the alpha wanted at the
    // end.
    return Bound(To<Color>([g] { return g->GetColor(); }, [g](Color c) { g->SetColor(c); }, color, duration), graphic);
}

Tween Tweens::Fill(ui::Image& image, float amount, double duration) {
    auto* i = &image;
    return Bound(To<float>([i] { return i->FillAmount(); }, [i](float f) { i->SetFillAmount(f); }, amount, duration), image);
}

Tween Tweens::Scale(Node& node, Vec3 scale, double duration) {
    auto* n = &node;
    return Bound(To<Vec3>([n] { return n->transform.localScale; }, [n](Vec3 s) { n->transform.localScale = s; }, scale, duration),
                 node);
}

// Sets z as well as x and y, so a node scaled unevenly ends up uniform.
Tween Tweens::Scale(Node& node, float scale, double duration) { return Scale(node, Vec3{scale, scale, scale}, duration); }

Tween Tweens::Rotate(Node& node, float degrees, double duration) {
    auto* n = &node;
    // Degrees are interpolated as a plain number, not along the shorter arc: going from 350 to 10
    // passes through 180 halfway.
    return Bound(To<float>([n] { return n->transform.localRotation; }, [n](float r) { n->transform.localRotation = r; }, degrees,
                           duration),
                 node);
}

Tween Tweens::MoveLocal(Node& node, Vec3 position, double duration) {
    auto* n = &node;
    return Bound(To<Vec3>([n] { return n->transform.localPosition; }, [n](Vec3 p) { n->transform.localPosition = p; }, position,
                          duration),
                 node);
}

Tween Tweens::Move(ui::RectTransform& rect, Vec2 anchoredPosition, double duration) {
    auto* r = &rect;
    return Bound(To<Vec2>([r] { return r->AnchoredPosition(); }, [r](Vec2 p) { r->SetAnchoredPosition(p); }, anchoredPosition,
                          duration),
                 rect);
}

Tween Tweens::Size(ui::RectTransform& rect, Vec2 sizeDelta, double duration) {
    auto* r = &rect;
    return Bound(To<Vec2>([r] { return r->SizeDelta(); }, [r](Vec2 s) { r->SetSizeDelta(s); }, sizeDelta, duration), rect);
}

Tween Tweens::AnchorMin(ui::RectTransform& rect, Vec2 anchor, double duration) {
    auto* r = &rect;
    // Each anchor corner has its own tween; moving both takes AnchorMin and AnchorMax, and since
    // they share the rect as target, one Kill reaches both.
    return Bound(To<Vec2>([r] { return r->AnchorMin(); }, [r](Vec2 a) { r->SetAnchorMin(a); }, anchor, duration), rect);
}

Tween Tweens::AnchorMax(ui::RectTransform& rect, Vec2 anchor, double duration) {
    auto* r = &rect;
    return Bound(To<Vec2>([r] { return r->AnchorMax(); }, [r](Vec2 a) { r->SetAnchorMax(a); }, anchor, duration), rect);
}

Tween Tweens::PunchScale(Node& node, Vec3 punch, double duration, int vibrato, float elasticity) {
    auto* n = &node;
    return Bound(Punch([n] { return n->transform.localScale; }, [n](Vec3 s) { n->transform.localScale = s; }, punch, duration,
                       vibrato, elasticity),
                 node);
}

Tween Tweens::PunchMove(ui::RectTransform& rect, Vec2 punch, double duration, int vibrato, float elasticity) {
    auto* r = &rect;
    // PunchTween works on Vec3, so the 2D position gains a z of 0 on reading and loses it again on
    // writing.
    return Bound(Punch([r] { return Vec3{r->AnchoredPosition().x, r->AnchoredPosition().y, 0}; },
                       [r](Vec3 p) { r->SetAnchoredPosition(p.XY()); }, Vec3{punch.x, punch.y, 0}, duration, vibrato, elasticity),
                 rect);
}

// Matches by address alone, so pass the pointer of the very object given to the shortcut, such as
// &group after Fade(group).
int Tweens::Kill(const void* target, bool complete) { return TweenRunner::Current().KillTarget(target, complete); }
int Tweens::KillAll(bool complete) { return TweenRunner::Current().KillAll(complete); }
bool Tweens::IsTweening(const void* target) { return TweenRunner::Current().HasTarget(target); }
std::size_t Tweens::ActiveCount() { return TweenRunner::Current().ActiveCount(); }
std::size_t Tweens::EndingCount() { return TweenRunner::Current().EndingCount(); }

} // namespace engine::tween
