/*
 * Copies what a source reports at this moment into a plain value, so effects can be combined
 * without holding on to their sources.
 */
#include "playback/Effect.h"

#include "playback/IEffectSource.h"

namespace story {

Effect Effect::From(const IEffectSource& e) { return Effect{e.Offset(), e.Zoom(), e.Rotation()}; }

} // namespace story
