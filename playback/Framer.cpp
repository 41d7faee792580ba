/*
 * Holds plain pointers to the active frame and effect sources and composes them into one camera
 * pose. Sources add and remove themselves and must do so before they are destroyed. Each
 * composition takes off the effect recorded last time, blends the frames with the bare camera
 * pose, writes the result and then puts the new effect on top. That order matters because the
 * camera itself stores the framing from one composition to the next.
 */
#include "playback/Framer.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/render/Camera2D.h"
#include "playback/IEffectSource.h"
#include "playback/IFrameSource.h"

#include <algorithm>
#include <cmath>

namespace story {

namespace {
bool Finite(engine::Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }
} // namespace

void Framer::Awake() {
    camera = GetNode().GetComponent<engine::render::Camera2D>();
    if (!camera) return;
    startingFrame = Frame::From(*camera);
    // A Frame has no depth, so the node's z is kept here and ApplyFrame adds it back.
    zOffset = {0, 0, GetNode().WorldPosition().z};
    cameraFrames.clear();
}

void Framer::AddFrame(IFrameSource& target) {
    // Frames that were held after their clip ended give way as soon as another frame is added.
    std::erase_if(cameraFrames, [](IFrameSource* f) { return f->GetRemoveCondition() == RemoveCondition::WhenAddedOtherFrame; });
    // A source that is added again moves to the front instead of being listed, and weighted,
    // twice.
    std::erase(cameraFrames, &target);
    cameraFrames.insert(cameraFrames.begin(), &target);
}

void Framer::RemoveFrame(const IFrameSource& target) {
    std::erase_if(cameraFrames, [&target](IFrameSource* f) { return f == &target; });
}

void Framer::AddEffect(IEffectSource& effect) { cameraEffects.push_back(&effect); }

void Framer::RemoveEffect(const IEffectSource& effect) {
    // An effect that is not listed is ignored, so a clip's stop and its destructor can both call
    // this.
    auto it = std::find(cameraEffects.begin(), cameraEffects.end(), &effect);
    if (it != cameraEffects.end()) cameraEffects.erase(it);
}

void Framer::ResetCamera() {
    if (!camera) return;
    ApplyFrame(startingFrame);
}

void Framer::ReportOnce(const char* problem) {
    // One flag serves both kinds of problem, so after the first report neither is logged again.
    if (reported) return;
    reported = true;
    engine::Log::Host().error("Camera framing on \"{}\": {}", GetNode().Name(), problem);
}

void Framer::RevertEffect() {
    auto& node = GetNode();
    const engine::Vec3 p = node.WorldPosition();
    node.SetWorldPosition({p.x - currentEffect.offset.x, p.y - currentEffect.offset.y, p.z});
    node.transform.localRotation -= currentEffect.rotation;
    // ApplyEffect divided the size by the zoom, so this multiplies it back: 5 at zoom 2 was shown
    // as 2.5 and returns to 5.
    camera->SetOrthographicSize(camera->OrthographicSize() * currentEffect.zoom);
    // Cleared so that the effect is not taken off again if the next one is refused.
    currentEffect = Effect::None();
}

void Framer::ApplyFrame(const Frame& frame) {
    // A frame of no size (or one the maths made infinite) would break the
    // camera: it keeps its framing instead.
    if (!(frame.size > 0) || !std::isfinite(frame.size) || !Finite(frame.position) || !std::isfinite(frame.rotation)) {
        ReportOnce("a frame of no size or of infinite values; the camera keeps its framing");
        return;
    }
    auto& node = GetNode();
    node.SetWorldPosition(engine::Vec3{frame.position.x, frame.position.y, 0} + zOffset);
    node.transform.localRotation = frame.rotation;
    camera->SetOrthographicSize(frame.size);
}

void Framer::ApplyEffect(const Effect& effect) {
    // Written as a negated comparison so that a zoom of NaN is refused as well.
    if (!(effect.zoom > 0) || !std::isfinite(effect.zoom) || !Finite(effect.offset) || !std::isfinite(effect.rotation) ||
        !std::isfinite(camera->OrthographicSize() / effect.zoom)) {
        ReportOnce("an effect with a zoom that is not positive or with infinite values; it is left out");
        return;
    }
    currentEffect = effect;
    auto& node = GetNode();
    const engine::Vec3 p = node.WorldPosition();
    node.SetWorldPosition({p.x + effect.offset.x, p.y + effect.offset.y, p.z});
    node.transform.localRotation += effect.rotation;
    camera->SetOrthographicSize(camera->OrthographicSize() / effect.zoom);
}

void Framer::Compose() {
    if (!camera) return;
    // Must come first: the camera is read as a frame below, and an effect still on it would become
    // part of the framing.
    RevertEffect();

    Frame frame = Frame::None();
    for (auto* source : cameraFrames) frame = frame + Frame::From(*source);
    // One frame of size 4 at weight 0.25 with the camera at 8 gives 1 + 6 = 7. Two frames at
    // weight 1 with sizes 4 and 8 need no filling; they sum to 12 at weight 2 and come back as 6.
    frame = frame.FillWith(Frame::From(*camera)).Normalized();

    Effect effect = Effect::None();
    // Offsets and rolls add up while zooms multiply: zooms of 2 and 1.5 make 3, which turns a size
    // of 6 into 2.
    for (auto* source : cameraEffects) effect = effect + Effect::From(*source);

    // Writes absolute values, so the effect has to be applied after it.
    ApplyFrame(frame);
    ApplyEffect(effect);
}

} // namespace story
