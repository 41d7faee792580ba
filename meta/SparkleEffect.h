#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace meta {

// A one-shot sparkle at its object's position. The host layer has no particle
// system yet, so playing it only announces itself; a renderer can draw it from Played.
class SparkleEffect : public engine::Component {
public:
    void Play() {
        ++plays;
        Played.Raise();
    }
    int Plays() const { return plays; }
    engine::Event<> Played;

private:
    int plays = 0;
};

} // namespace meta
