/*
 * Maps an event kind to a fixed lower-case word; a value outside the enum gives "?".
 */
#include "engine/audio/AudioEvent.h"

namespace engine {

const char* ToString(AudioEvent::Kind kind) {
    switch (kind) {
    case AudioEvent::Kind::Started: return "started";
    case AudioEvent::Kind::Stopped: return "stopped";
    case AudioEvent::Kind::Finished: return "finished";
    }
    return "?";
}

} // namespace engine
