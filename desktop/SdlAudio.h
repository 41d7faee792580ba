#pragma once

#include "engine/core/Event.h"
#include "engine/core/Object.h"

#include <SDL.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace desktop {

// The game's sound through SDL's audio device: when a source starts a clip
// that has a sound file ("<content>/audio/<clip>.wav"), it plays, mixed with
// the others, until the source stops it. Content without sound files opens no
// device at all: the game is silent, which is not an error.
class SdlAudio {
public:
    SdlAudio(engine::Engine& engine, const std::filesystem::path& contentRoot);
    ~SdlAudio();
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    bool Open() const { return device != 0; }
    int Voices();

private:
    struct Sound {
        std::vector<float> samples; // interleaved stereo at the device's rate
    };
    struct Voice {
        std::string source;
        const Sound* sound;
        std::size_t position;
        bool loop;
    };
    static void Callback(void* self, Uint8* stream, int length);
    void Mix(float* out, int frames);
    const Sound* Load(const std::string& clip);

    std::filesystem::path folder;
    SDL_AudioDeviceID device = 0;
    SDL_AudioSpec deviceFormat{};
    std::map<std::string, Sound> sounds;
    std::vector<Voice> voices;
    engine::Subscription events;
};

} // namespace desktop
