/*
 * Shows the star count of the current level and fades the group in and out with the level. The
 * count is read from the collection when a level starts; after that each SideAnimationOnObtain
 * event raises it by one without asking the collection again. Inject has to run before Awake,
 * which subscribes to the injected objects.
 */
#include "meta/StarCounter.h"

#include "progress/ILevelState.h"
#include "engine/core/Node.h"
#include "engine/di/Container.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIGroup.h"
#include "meta/ICollectAnimator.h"
#include "meta/ICollection.h"

namespace meta {

void StarCounter::Inject(const engine::Container& container) {
    levelState = container.Resolve<app::ILevelState>();
    collection = container.ResolveRef<ICollection>();
    animator = container.ResolveRef<ICollectAnimator>();
}

void StarCounter::Awake() {
    subscriptions += levelState->LevelStarted().Subscribe([this] { OnLevelStarted(); });
    subscriptions += levelState->LevelEnded().Subscribe([this] { OnLevelEnded(); });
    subscriptions += animator->SideAnimationOnObtain().Subscribe([this](StarComponent&) { OnObtained(); });
}

void StarCounter::OnLevelStarted() {
    // Only the fade depends on this check; the count and the slots are brought up to date either
    // way.
    if (collection->CollectablesAvailable()) {
        if (auto* group = m_group.Get()) engine::tween::Tweens::Fade(*group, 1.0f, 0.2);
    }
    // The flags become a plain amount: Star1 and Star3 together are 5, which counts as 2 and fills
    // the first two slots.
    currentStarCount = StarFlagsUtility::Count(collection->GetCollectablesOnLevel(levelState->CurrentLevelID()).StarsCollected);
    for (int i = 0; i < 3; ++i) {
        if (auto* image = m_stars[i].Get()) image->SetSprite(i < currentStarCount ? m_fullStar : m_emptyStar);
    }
    ShowCount();
}

void StarCounter::ShowCount() {
    if (auto* label = m_countLabel.Get()) label->SetText(std::to_string(currentStarCount < 3 ? currentStarCount : 3) + "/3");
}

void StarCounter::OnObtained() {
    // A star collected again from outside would run past the last slot; the slots stay full then.
    if (currentStarCount < 3) {
        // The old count is the index of the first empty slot: with 1 star shown, index 1 is the
        // second slot. The increment must therefore come after this.
        if (auto* image = m_stars[currentStarCount].Get()) image->SetSprite(m_fullStar);
    }
    ++currentStarCount;
    ShowCount();
    if (auto* group = m_group.Get()) engine::tween::Tweens::PunchScale(group->GetNode(), {0.5f, 0.5f, 0.5f}, 0.5, 6, 0.2f);
}

void StarCounter::OnLevelEnded() {
    if (!collection->CollectablesAvailable()) return;
    if (auto* group = m_group.Get()) engine::tween::Tweens::Fade(*group, 0.0f, 0.2);
}

void StarCounter::OnDestroy() {
    // Level events may still come while the object waits for its release.
    subscriptions.Clear();
}

} // namespace meta
