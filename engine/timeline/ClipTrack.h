#pragma once

#include "engine/timeline/Clip.h"
#include "engine/timeline/Track.h"

#include <memory>
#include <utility>
#include <vector>

namespace engine {
class Object;
}

namespace engine::timeline {

class ClipBehaviour;
class TimelinePlayer;

// A custom track: clips whose behaviours the game defines. A subclass can
// hand its bound object to the behaviours when a play starts (OnGraphStart)
// and tidy up when it ends (OnGraphStop).
class ClipTrack : public Track {
public:
    using Track::Track;

    template <class T, class... Args>
    std::shared_ptr<T> AddClip(Args&&... args) {
        auto clip = std::make_shared<T>(std::forward<Args>(args)...);
        clips_.push_back(clip);
        return clip;
    }
    const std::vector<std::shared_ptr<Clip>>& Clips() const { return clips_; }

    // Behaviours contain null entries for clips that made none.
    virtual void OnGraphStart(TimelinePlayer& player, Object* binding, const std::vector<ClipBehaviour*>& behaviours) const;
    virtual void OnGraphStop(TimelinePlayer& player, Object* binding, const std::vector<ClipBehaviour*>& behaviours) const;

    double ContentEnd() const override;

private:
    std::vector<std::shared_ptr<Clip>> clips_;
};

} // namespace engine::timeline
