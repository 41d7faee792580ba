#pragma once

#include "motion/BoneState.h"

namespace engine {
class Node;
}
namespace engine::skeleton {
class AnimatedSkeleton;
}

namespace motion {

// What a force is given for one bone and one update.
struct ImpulseArguments {
    float DeltaTime = 0;               // the scaled time step the forces see
    const engine::Node* Transform = nullptr; // the character's placement in the scene
    const BoneState* PrevState = nullptr;
    const engine::skeleton::AnimatedSkeleton* Skeleton = nullptr; // places the bones in the world

    engine::skeleton::Bone& Bone() const { return *PrevState->Bone; }
    const BoneConstants& Constants() const { return PrevState->Constants; }
};

} // namespace motion
