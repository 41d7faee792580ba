#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "motion/BoneConstants.h"
#include "motion/BoneState.h"

#include <memory>
#include <string>
#include <vector>

namespace engine::skeleton {
class AnimatedSkeleton;
}

namespace motion {

class ImpulseSystem;

// Makes chosen bones of a skeleton (hair, ears, tails) swing with inertia:
// after every animation update the bones lag behind the character's
// movement, are pulled back by a spring and by gravity, and settle through
// damping. It sits on the skeleton's node, whose placement it reads.
class InertiaController : public engine::Component {
public:
    InertiaController();
    ~InertiaController() override;

    // Factor from the skeleton's time step to the time step the forces see.
    float m_timeScale = 100;
    engine::Ref<engine::skeleton::AnimatedSkeleton> m_skeleton;
    std::vector<BoneConstants> m_bones;

    // Appends default constants for each name; they take effect at the next rebuild.
    void AddBones(const std::vector<std::string>& boneNames);

    const std::vector<BoneState>& Bones() const { return bones; }

    // A long frame is simulated as a step of this length, so a hitch cannot throw the bones.
    static constexpr float MAX_STEP = 1.0f / 30.0f;

protected:
    // Set up before the first animation update, once the scene has filled in the fields.
    void Start() override;
    void OnDestroy() override;

private:
    void OnRebuilt(engine::skeleton::AnimatedSkeleton& skeleton);
    void OnAfterWorldPose(engine::skeleton::AnimatedSkeleton& skeleton);
    void Simulate(BoneState& state, float deltaTime);
    void ReportOnce(const std::string& problem);
    float SkeletonUnitsPerWorldUnit() const;

    std::unique_ptr<ImpulseSystem> impulseSystem;
    std::vector<BoneState> bones;
    float lastTime = 0;
    float deltaTime = 0;
    bool reported = false;
    engine::Subscription rebuilt;
    engine::Subscription afterWorldPose;
};

} // namespace motion
