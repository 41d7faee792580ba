#pragma once

#include "engine/core/Object.h"
#include "playback/IScenario.h"
#include "playback/StoryMarkers.h"

#include <memory>

namespace story {

class AnimationRestore;
class ProgressRestore;
class SpeechBubbleAnimation;

// Shows the marker's speech bubble over the character bound to its track.
class BubbleScenario : public IScenario<BubbleMarker> {
public:
    explicit BubbleScenario(engine::Ref<SpeechBubbleAnimation> bubble) : bubble(std::move(bubble)) {}
    void OnNotify(BubbleMarker& marker, EntryPoint& input) override;

private:
    engine::Ref<SpeechBubbleAnimation> bubble;
};

// The first pass over a snapshot records, every later pass restores: a
// character's place, or else the choice counter.
class SnapshotScenario : public IScenario<SnapshotMarker> {
public:
    SnapshotScenario(std::shared_ptr<AnimationRestore> animationRestore, std::shared_ptr<ProgressRestore> progressRestore)
        : animationRestore(std::move(animationRestore)), progressRestore(std::move(progressRestore)) {}
    void OnNotify(SnapshotMarker& marker, EntryPoint& input) override;

private:
    std::shared_ptr<AnimationRestore> animationRestore;
    std::shared_ptr<ProgressRestore> progressRestore;
};

} // namespace story
