#pragma once

#include "engine/audio/AudioEvent.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

#include <string>
#include <vector>

namespace engine {

class AudioSource;
class Engine;

// The headless output of the game's sound: it knows every enabled source and
// reports what they do, for tests and text front-ends. One lives in the
// persistent scene of each engine.
class AudioMixer : public Component {
public:
    // The one of the given engine, made when first asked for.
    static AudioMixer& Of(Engine& engine);
    // The one of the engine in use (Engine::Current).
    static AudioMixer& Current();
    // The mixer when one exists; never makes one (for use while scenes close).
    static AudioMixer* Find();
    static AudioMixer* Find(const Engine& engine);

    struct Sound {
        std::string source;
        std::string clip;
        float time;
        float volume; // as heard: 0 when muted
        bool loop;
    };
    // The sources that play now, in the order they were switched on.
    std::vector<Sound> Playing() const;

    Event<const AudioEvent&> Events;

private:
    friend class AudioSource;
    void Add(AudioSource& source);
    void Remove(const AudioSource& source);
    void Report(AudioEvent::Kind kind, const AudioSource& source);

    std::vector<Ref<AudioSource>> sources_;
};

} // namespace engine
