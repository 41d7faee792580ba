#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

#include <string>

namespace engine::skeleton {

class AnimatedSkeleton;
class Bone;

// Keeps its node on a bone of a skeleton, late in every frame (after the
// skeletons have posed). It works in the followed skeleton's world: scene
// space for a scene skeleton, UI space for a UI skeleton graphic (a node with
// a UI rectangle is placed by its rectangle). Offset is added in that world.
class BoneFollower : public Component {
public:
    // Follows the named bone; false (and following nothing) when the skeleton lacks it.
    bool SetBone(Ref<AnimatedSkeleton> skeleton, std::string boneName);
    void Clear();
    Bone* GetBone() const;
    const std::string& BoneName() const { return boneName_; }

    Vec2 Offset() const { return offset_; }
    void SetOffset(Vec2 offset) { offset_ = offset; }

    // Moves the node onto the bone now.
    void Follow();

protected:
    void LateUpdate() override { Follow(); }

private:
    Ref<AnimatedSkeleton> skeleton_;
    std::string boneName_;
    Vec2 offset_{};
};

} // namespace engine::skeleton
