#pragma once

#include <string>

namespace engine {

// Something a source did with its clip, as the mixer reports it.
struct AudioEvent {
    enum class Kind {
        Started,  // Play began the clip from its start
        Stopped,  // Stop, a clip change or the source switching off ended it
        Finished  // a clip that does not loop played to its end
    };
    Kind kind;
    std::string source; // the name of the source's node
    std::string clip;
    double realTime;    // unscaled seconds since the engine started
};

const char* ToString(AudioEvent::Kind kind);

} // namespace engine
