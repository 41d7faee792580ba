/*
 * Places a node at the screen position of a named bone, once when a target is set and again on
 * every late update. The bone is looked up by name each time; if the target or bone is missing,
 * the node stays where it was.
 */
#include "playback/BoneFollower.h"

#include "engine/core/Node.h"
#include "engine/render/Camera2D.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonComponent.h"
#include "engine/ui/RectTransform.h"

namespace story {

void BoneFollower::Follow(engine::skeleton::SkeletonComponent* target, std::string bone) {
    skeleton = engine::Ref<engine::skeleton::SkeletonComponent>(target);
    boneName = std::move(bone);
    Place();
}

bool BoneFollower::Place() {
    auto* target = skeleton.Get();
    if (!target || !target->GetSkeleton()) return false;
    const auto* bone = target->GetSkeleton()->FindBone(boneName);
    if (!bone) return false;
    const engine::Vec2 world = target->BoneWorldPosition(*bone);
    auto* camera = engine::render::Camera2D::Main(GetEngine());
    // Without a main camera the world position serves unchanged as the screen position.
    const engine::Vec2 screen = camera ? camera->WorldToScreenPoint(world) : world;
    if (auto* rect = GetNode().GetComponent<engine::ui::RectTransform>()) rect->SetWorldPosition(screen);
    else GetNode().SetWorldPosition({screen.x, screen.y, 0});
    return true;
}

} // namespace story
