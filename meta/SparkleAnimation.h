#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace meta {

class CollectAnimator;
class SparkleEffect;
class StarComponent;

// Sparkles where a star starts to drop and where it reaches the counter.
class SparkleAnimation : public engine::Component {
public:
    engine::Ref<SparkleEffect> m_particleSystem;
    engine::Ref<CollectAnimator> m_collectAnimator;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Sparkle(StarComponent& star);

    engine::SubscriptionBag subscriptions;
};

} // namespace meta
