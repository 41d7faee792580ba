/*
 * Plays one shared effect wherever a star drops or is obtained. Both animator events lead to
 * Sparkle, which moves the effect before playing it, so listeners to Played find it at the star's
 * position.
 */
#include "meta/SparkleAnimation.h"

#include "engine/core/Node.h"
#include "meta/CollectAnimator.h"
#include "meta/SparkleEffect.h"
#include "meta/StarComponent.h"

namespace meta {

void SparkleAnimation::Awake() {
    auto* animator = m_collectAnimator.Get();
    if (!animator) return;
    subscriptions += animator->SideAnimationOnDrop().Subscribe([this](StarComponent& star) { Sparkle(star); });
    subscriptions += animator->SideAnimationOnObtain().Subscribe([this](StarComponent& star) { Sparkle(star); });
}

void SparkleAnimation::Sparkle(StarComponent& star) {
    auto* effect = m_particleSystem.Get();
    if (!effect) return;
    effect->GetNode().SetWorldPosition(star.GetNode().WorldPosition());
    effect->Play();
}

void SparkleAnimation::OnDestroy() {
    // Both handlers capture this, so they must go with the component.
    subscriptions.Clear();
}

} // namespace meta
