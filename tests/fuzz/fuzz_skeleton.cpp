// Skeleton files (docs/skeleton.md): read, then posed in every skin and played
// through its animations the way a level's skeleton component does each frame.
// A bad file must fail as a ContentError naming the file and the place.

#include "fuzz/FuzzSupport.h"

#include "engine/core/Errors.h"
#include "engine/skeleton/Animation.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonJson.h"
#include "engine/skeleton/Skin.h"

#include <algorithm>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::shared_ptr<engine::skeleton::SkeletonData> skeletonData;
    try {
        skeletonData = engine::skeleton::SkeletonJson::Parse(std::string(fuzz::Text(data, size)), "fuzz.json");
    } catch (const engine::ContentError&) {
        // A ContentError is the one accepted way to refuse a file; another exception leaves this
        // function and the fuzzer reports it as a crash.
        return 0;
    }
    using namespace engine::skeleton;
    std::shared_ptr<const SkeletonData> readOnly = skeletonData;
    // The leading null stands for a pass without a chosen skin, which falls back to the default
    // one if the file has it. With at most three named skins after it, no input gets more than
    // four passes.
    std::vector<std::shared_ptr<const Skin>> skins{nullptr};
    for (const auto& skin : readOnly->Skins()) {
        if (skins.size() < 4) skins.push_back(skin);
    }
    for (const auto& skin : skins) {
        Skeleton skeleton(readOnly);
        if (skin) skeleton.SetSkin(skin);
        else if (auto fallback = readOnly->DefaultSkin()) skeleton.SetSkin(fallback);
        skeleton.SetSlotsToSetupPose();
        skeleton.UpdateWorldTransform();
        // Skeleton and state are made anew for each skin, so no pose or track carries over from
        // the pass before.
        AnimationState state(readOnly);
        int played = 0;
        for (const auto& animation : readOnly->Animations()) {
            // Stops at the fifth animation, which bounds the work of one input to 4 skins, 4
            // animations and 5 steps, 80 poses in all.
            if (played++ == 4) break;
            state.SetAnimation(0, animation.Name(), true);
            state.AddAnimation(1, animation.Name(), false, 0.1f);
            // From no time at all, through one frame at 60 a second, to a three-second jump.
            for (float delta : {0.0f, 1.0f / 60, 0.25f, 1.0f, 3.0f}) {
                skeleton.Update(delta);
                state.Update(delta);
                state.Apply(skeleton);
                // Applying the animations changes the pose, so the world transforms are worked out
                // again after it.
                skeleton.UpdateWorldTransform();
            }
        }
    }
    return 0;
}
