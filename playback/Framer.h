#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "playback/Effect.h"
#include "playback/Frame.h"

#include <vector>

namespace engine::render {
class Camera2D;
}

namespace story {

class IEffectSource;
class IFrameSource;

// Directs the story camera on its node. Late in every frame it undoes the
// last frame's effects, blends the active frames (newest first) into one
// target, makes up any missing weight from where the camera stands, applies
// it, and layers the effects (offset, zoom, roll) on top.
class Framer : public engine::Component {
public:
    void AddFrame(IFrameSource& target);
    void RemoveFrame(const IFrameSource& target);
    void AddEffect(IEffectSource& effect);
    void RemoveEffect(const IEffectSource& effect);
    // Back to where the camera stood when the framer was made.
    void ResetCamera();

    const std::vector<IFrameSource*>& Frames() const { return cameraFrames; }
    const std::vector<IEffectSource*>& Effects() const { return cameraEffects; }
    const Effect& CurrentEffect() const { return currentEffect; }
    const Frame& StartingFrame() const { return startingFrame; }

    // One composition now (the frame loop does it late in every frame).
    void Compose();

protected:
    void Awake() override;
    void LateUpdate() override { Compose(); }

private:
    void RevertEffect();
    void ApplyFrame(const Frame& frame);
    void ApplyEffect(const Effect& effect);
    void ReportOnce(const char* problem);

    engine::render::Camera2D* camera = nullptr;
    std::vector<IEffectSource*> cameraEffects;
    std::vector<IFrameSource*> cameraFrames;
    Effect currentEffect = Effect::None();
    engine::Vec3 zOffset{0, 0, -10};
    Frame startingFrame = Frame::None();
    bool reported = false;
};

} // namespace story
