#pragma once

#include "engine/core/Object.h"
#include "engine/timeline/ClipBehaviour.h"

namespace story {

class Framer;

// The base of every camera clip's behaviour: the framer it works on, handed
// over by the frame track when a play starts. Without one it does nothing.
class FramerBehaviour : public engine::timeline::ClipBehaviour {
public:
    engine::Ref<Framer> framer;
};

} // namespace story
