#pragma once

#include "engine/core/Component.h"

#include <string>

namespace engine::skeleton {
class SkeletonComponent;
}

namespace story {

// Keeps a UI element over a bone of a scene skeleton, seen through the main camera.
class BoneFollower : public engine::Component {
public:
    engine::Ref<engine::skeleton::SkeletonComponent> skeleton;
    std::string boneName;

    void Follow(engine::skeleton::SkeletonComponent* target, std::string bone);
    // Moves the element to the bone now; false when there is nothing to follow.
    bool Place();

protected:
    void LateUpdate() override { Place(); }
};

} // namespace story
