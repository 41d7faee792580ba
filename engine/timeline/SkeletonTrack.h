#pragma once

#include "engine/timeline/Track.h"

#include <string>
#include <vector>

namespace engine::timeline {

// Starts skeletal animations by name on the skeleton bound to the track (a
// skeleton component or UI skeleton graphic, or a node holding one). When
// playback enters a clip, the clip's animation is set on its animation track
// at the clip's local time, cross-faded by the clip's mix (negative: the
// skeleton data's mix). From then on the skeleton's animation state runs the
// animation by itself, also while the player is paused; a jump (set time)
// brings it back in step with the timeline. Outside any clip the skeleton
// keeps what it plays.
class SkeletonTrack : public Track {
public:
    struct AnimationClip {
        double start = 0;
        double duration = 0;
        std::string animation;
        bool loop = true;
        int trackIndex = 0;
        float mix = -1;
        bool Contains(double time) const { return time >= start && time < start + duration; }
    };

    using Track::Track;

    AnimationClip& AddClip(double start, double duration, std::string animation, bool loop = true, int trackIndex = 0, float mix = -1);
    const std::vector<AnimationClip>& Clips() const { return clips_; }
    // The clip that plays at a time (the later one where clips overlap), or -1.
    int ClipAt(double time) const;

    double ContentEnd() const override;

private:
    std::vector<AnimationClip> clips_;
};

} // namespace engine::timeline
