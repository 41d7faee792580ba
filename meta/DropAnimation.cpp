/*
 * Moves a star through a jump and its bounces by integrating velocity by hand, one step per frame.
 * Awake finds the two renderers, and Animate starts two independent routines: Drop for the motion
 * and the callback, Foreground for a delayed change of sorting order.
 */
#include "meta/DropAnimation.h"

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/tween/Tweens.h"
#include "meta/StarSprite.h"
#include "meta/StarTrail.h"

namespace meta {

void DropAnimation::Awake() {
    spriteRenderer = engine::Ref<StarSprite>(GetNode().GetComponent<StarSprite>());
    trailRenderer = engine::Ref<StarTrail>(GetNode().GetComponentInChildren<StarTrail>(true));
    if (auto* trail = trailRenderer.Get()) {
        // Keeps the trail one step below the star, the same gap Foreground sets later with 10 and
        // 9.
        if (auto* sprite = spriteRenderer.Get()) trail->m_sortingOrder = sprite->m_sortingOrder - 1;
    }
}

void DropAnimation::Animate(std::function<void()> callback) {
    if (started) return;
    started = true;
    animationRoutine = StartRoutine(Drop(std::move(callback)));
    StartRoutine(Foreground());
}

engine::Routine DropAnimation::Foreground() {
    co_await engine::WaitSeconds(m_foregroundDelay);
    if (auto* sprite = spriteRenderer.Get()) sprite->m_sortingOrder = 10;
    if (auto* trail = trailRenderer.Get()) trail->m_sortingOrder = 9;
}

engine::Routine DropAnimation::Drop(std::function<void()> callback) {
    engine::Node& node = GetNode();
    auto scale = engine::tween::Tweens::Scale(node, 1.0f, m_scaleTime);
    const engine::Vec3 start = node.WorldPosition();
    node.SetParent(nullptr);
    // The world position is read before the detach and written back after it, so losing the parent
    // does not shift the star.
    node.SetWorldPosition(start);

    engine::Vec3 p = start;
    engine::Vec3 v = m_jumpVector;
    const engine::Vec3 a{0, -m_gravity, 0};
    int contacts = 0;
    bool landed = false;
    while (contacts < m_jumpCount) {
        co_await engine::NextFrame();
        if (landed) {
            // The frame after a landing the star stays on the ground and turns its fall into a bounce.
            v.y = -v.y * m_bounciness;
            // Counted one frame after the landing, so the callback comes a frame after the last
            // contact. With a count of 0 the loop is skipped and the callback runs at once.
            ++contacts;
            landed = false;
            node.SetWorldPosition(p);
            continue;
        }
        const float dt = GetEngine().Time().DeltaTime();
        v = v + a * dt;
        engine::Vec3 d = v * dt;
        if (d.y < 0 && p.y + d.y < m_groundLevel) {
            // Cuts the step where it meets the ground: from -2.5 with d.y -0.4 and ground -2.7 the
            // factor is 0.5, so the sideways move is halved too. The d.y < 0 test also rules out a
            // division by zero.
            d = d * ((m_groundLevel - p.y) / d.y);
            p = p + d;
            p.y = m_groundLevel;
            landed = true;
        } else {
            p = p + d;
        }
        node.SetWorldPosition(p);
    }
    scale.Complete();
    if (callback) callback();
}

} // namespace meta
