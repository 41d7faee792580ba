/*
 * Keeps an effect in the framer's list from clip start to clip stop. The destructor removes it
 * too, because the framer holds plain pointers.
 */
#include "playback/EffectPlayableBehaviour.h"

#include "playback/Framer.h"

namespace story {

EffectPlayableBehaviour::~EffectPlayableBehaviour() {
    if (auto* f = framer.Get()) f->RemoveEffect(*this);
}

void EffectPlayableBehaviour::OnClipStart(const engine::timeline::ClipFrame& frame) {
    // Runs before the effect is added, so a subclass can set its values before the framer first
    // reads them.
    ProcessFrame(frame);
    if (auto* f = framer.Get()) f->AddEffect(*this);
}

void EffectPlayableBehaviour::OnClipStop(const engine::timeline::ClipFrame&) {
    if (auto* f = framer.Get()) f->RemoveEffect(*this);
}

} // namespace story
