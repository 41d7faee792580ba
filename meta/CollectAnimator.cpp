/*
 * Chains a star's drop and flight through callbacks: the drop event is raised, the drop runs, its
 * callback starts the flight, and the flight's callback raises the obtain event. A step without an
 * animation is passed over at once, so the chain still goes on.
 */
#include "meta/CollectAnimator.h"

#include "engine/core/Node.h"
#include "meta/DropAnimation.h"
#include "meta/StarComponent.h"

namespace meta {

CollectAnimator::CollectAnimator() : dropAnimation(&CollectAnimator::DefaultDrop) {}

void CollectAnimator::DefaultDrop(StarComponent& star, std::function<void()> callback) {
    if (auto* drop = star.GetNode().GetComponent<DropAnimation>()) {
        drop->Animate(std::move(callback));
    } else if (callback) {
        callback();
    }
}

void CollectAnimator::Collected(StarComponent& star) {
    sideAnimationOnDrop.Raise(star);
    // An animation may call back frames later, so the callbacks hold Refs and stop when the star
    // or the animator is gone.
    engine::Ref<StarComponent> starRef(&star);
    engine::Ref<CollectAnimator> self(this);
    auto afterFly = [starRef, self] {
        auto* s = starRef.Get();
        auto* a = self.Get();
        if (s && a) a->sideAnimationOnObtain.Raise(*s);
    };
    auto afterDrop = [starRef, self, afterFly] {
        auto* s = starRef.Get();
        auto* a = self.Get();
        if (!s || !a) return;
        if (a->flyAnimation) {
            a->flyAnimation(*s, afterFly);
        } else {
            afterFly();
        }
    };
    if (dropAnimation) {
        dropAnimation(star, afterDrop);
    } else {
        afterDrop();
    }
}

} // namespace meta
