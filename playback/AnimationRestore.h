#pragma once

#include "engine/core/Math.h"

#include <map>

namespace engine::skeleton {
class SkeletonComponent;
}

namespace story {

class SnapshotMarker;

// Puts a character back where it stood the first time a snapshot marker was
// reached, so a replay after a revive starts from the same place.
class AnimationRestore {
public:
    void SnapshotReached(const SnapshotMarker& marker, engine::skeleton::SkeletonComponent& skeleton);

private:
    std::map<const SnapshotMarker*, engine::Vec3> memory;
};

} // namespace story
