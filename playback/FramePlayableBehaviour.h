#pragma once

#include "playback/FramerBehaviour.h"
#include "playback/IFrameSource.h"

namespace story {

// A frame from a clip: it frames while its clip plays, at the clip's weight;
// a frame kept until another is added holds at full weight after its clip.
class FramePlayableBehaviour : public FramerBehaviour, public IFrameSource {
public:
    explicit FramePlayableBehaviour(story::RemoveCondition condition) : removeCondition(condition) {}
    ~FramePlayableBehaviour() override;

    float Weight() const override { return weight; }
    story::RemoveCondition GetRemoveCondition() const override { return removeCondition; }

    void OnClipStart(const engine::timeline::ClipFrame& frame) override;
    void ProcessFrame(const engine::timeline::ClipFrame& frame) override;
    void OnClipStop(const engine::timeline::ClipFrame& frame) override;

private:
    float weight = 1;
    story::RemoveCondition removeCondition;
};

} // namespace story
