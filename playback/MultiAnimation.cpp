/*
 * Two components that set up a skeleton as they come to life. Each casts its generic component
 * reference to the kind it needs and does nothing if the cast fails.
 */
#include "playback/MultiAnimation.h"

#include "engine/skeleton/AnimatedSkeleton.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/SkeletonGraphic.h"

namespace story {

void MultiAnimation::Start() {
    auto* skeleton = dynamic_cast<engine::skeleton::AnimatedSkeleton*>(m_skeleton.Get());
    auto* state = skeleton ? skeleton->GetAnimationState() : nullptr;
    if (!state) return;
    // The list position is the track number: two names loop together on tracks 0 and 1.
    for (std::size_t i = 0; i < m_animations.size(); ++i) state->SetAnimation(static_cast<int>(i), m_animations[i], true);
}

void SkeletonMaterialOverride::Awake() {
    if (auto* graphic = dynamic_cast<engine::skeleton::SkeletonGraphic*>(m_graphic.Get())) {
        graphic->SetMaterialOverride(m_original, m_replacement);
    }
}

} // namespace story
