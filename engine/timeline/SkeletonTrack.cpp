/*
 * Keeps clips in the order added, not by start time, so lookups and the content end scan the whole
 * list.
 */
#include "engine/timeline/SkeletonTrack.h"

#include "engine/core/Errors.h"

#include <algorithm>

namespace engine::timeline {

SkeletonTrack::AnimationClip& SkeletonTrack::AddClip(double start, double duration, std::string animation, bool loop, int trackIndex,
                                            float mix) {
    // Written as a negated comparison so that NaN is refused too.
    if (!(duration >= 0)) throw ArgumentOutOfRangeError("duration", "A clip's duration must be 0 or more");
    if (trackIndex < 0) throw ArgumentOutOfRangeError("trackIndex");
    clips_.push_back(AnimationClip{start, duration, std::move(animation), loop, trackIndex, mix});
    // The reference holds only until the next AddClip, which may move the vector's storage.
    return clips_.back();
}

int SkeletonTrack::ClipAt(double time) const {
    int found = -1;
    for (std::size_t i = 0; i < clips_.size(); ++i) {
        // Equal starts go to the clip added last.
        if (clips_[i].Contains(time) && (found < 0 || clips_[i].start >= clips_[found].start)) found = static_cast<int>(i);
    }
    return found;
}

double SkeletonTrack::ContentEnd() const {
    double end = Track::ContentEnd();
    for (auto& clip : clips_) end = std::max(end, clip.start + clip.duration);
    return end;
}

} // namespace engine::timeline
