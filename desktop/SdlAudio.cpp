/*
 * Plays the mixer's clips through an SDL audio device. Mixer events add and remove entries in
 * voices on the game's side, while SDL calls Callback on its own thread, which has Mix add those
 * voices into the output. The two sides share voices, so code outside the callback must hold the
 * device lock to touch it. Load decodes each clip once into the device's format and keeps it in
 * sounds, where the voices point to it.
 */
#include "desktop/SdlAudio.h"

#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <cstring>

namespace desktop {

namespace {

bool HasSoundFiles(const std::filesystem::path& folder) {
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) return false;
    // With an error code given, a folder that cannot be read yields an end iterator instead of
    // throwing, and so counts as having no sounds.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.path().extension() == ".wav") return true;
    }
    return false;
}

} // namespace

SdlAudio::SdlAudio(engine::Engine& engine, const std::filesystem::path& contentRoot) : folder(contentRoot / "audio") {
    if (!HasSoundFiles(folder)) return;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        engine::Log::Host().warn("No sound: {}", SDL_GetError());
        return;
    }
    SDL_AudioSpec want{};
    want.freq = 48000;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = &SdlAudio::Callback;
    want.userdata = this;
    // No format changes are allowed, so SDL converts for the hardware itself and Mix can count on
    // stereo floats.
    device = SDL_OpenAudioDevice(nullptr, 0, &want, &deviceFormat, 0);
    if (device == 0) {
        engine::Log::Host().warn("No sound: {}", SDL_GetError());
        return;
    }
    if (auto* mixer = engine::AudioMixer::Find(engine)) {
        events = mixer->Events.Subscribe([this, mixer = engine::Ref<engine::AudioMixer>(mixer)](const engine::AudioEvent& e) {
            SDL_LockAudioDevice(device);
            // Whatever the event, the source's old voice goes first, so a source never has more
            // than one voice.
            voices.erase(std::remove_if(voices.begin(), voices.end(), [&](const Voice& v) { return v.source == e.source; }), voices.end());
            SDL_UnlockAudioDevice(device);
            if (e.kind != engine::AudioEvent::Kind::Started) return;
            // Loading happens outside the lock, so reading a file does not hold up the audio
            // callback.
            const Sound* sound = Load(e.clip);
            if (!sound) return;
            // The loop flag is looked up in the mixer's playing list by source, and stays false
            // when the source is not found there.
            bool loop = false;
            if (auto* m = mixer.Get()) {
                for (const auto& playing : m->Playing()) {
                    if (playing.source == e.source) loop = playing.loop;
                }
            }
            SDL_LockAudioDevice(device);
            voices.push_back({e.source, sound, 0, loop});
            SDL_UnlockAudioDevice(device);
        });
    }
    // SDL opens a device paused; the callback starts running only from here.
    SDL_PauseAudioDevice(device, 0);
}

SdlAudio::~SdlAudio() {
    // Unsubscribing comes first, so that no event can reach the handler once the device is closed.
    events.Reset();
    if (device != 0) {
        SDL_CloseAudioDevice(device);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

int SdlAudio::Voices() {
    if (device == 0) return 0;
    SDL_LockAudioDevice(device);
    const int count = static_cast<int>(voices.size());
    SDL_UnlockAudioDevice(device);
    return count;
}

const SdlAudio::Sound* SdlAudio::Load(const std::string& clip) {
    if (auto it = sounds.find(clip); it != sounds.end()) return it->second.samples.empty() ? nullptr : &it->second;
    // The entry is made before any check, so a clip that fails stays as an empty one and is not
    // tried or logged again. Map entries keep their address as others are added, which keeps the
    // voices' pointers valid.
    Sound& sound = sounds[clip];
    // Clip names come from content: one that could leave the folder is not looked up.
    if (clip.empty() || clip.find('/') != std::string::npos || clip.find('\\') != std::string::npos || clip == "..") return nullptr;
    const auto path = folder / (clip + ".wav");
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return nullptr;
    SDL_AudioSpec fileFormat{};
    Uint8* data = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(path.c_str(), &fileFormat, &data, &length)) {
        engine::Log::Host().error("Cannot read the sound {}: {}", path.string(), SDL_GetError());
        return nullptr;
    }
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, fileFormat.format, fileFormat.channels, fileFormat.freq, AUDIO_F32SYS, 2, deviceFormat.freq) < 0) {
        SDL_FreeWAV(data);
        return nullptr;
    }
    // SDL converts in place, so the buffer needs room for the largest intermediate size, which is
    // the length times len_mult.
    std::vector<Uint8> buffer(static_cast<std::size_t>(length) * static_cast<std::size_t>(std::max(cvt.len_mult, 1)));
    std::memcpy(buffer.data(), data, length);
    SDL_FreeWAV(data);
    cvt.buf = buffer.data();
    cvt.len = static_cast<int>(length);
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) return nullptr;
    const std::size_t bytes = cvt.needed ? static_cast<std::size_t>(cvt.len_cvt) : length;
    sound.samples.resize(bytes / sizeof(float));
    std::memcpy(sound.samples.data(), buffer.data(), sound.samples.size() * sizeof(float));
    return sound.samples.empty() ? nullptr : &sound;
}

void SdlAudio::Callback(void* self, Uint8* stream, int length) {
    // A stereo frame is two floats, 8 bytes: a stream of 8192 bytes holds 1024 frames.
    static_cast<SdlAudio*>(self)->Mix(reinterpret_cast<float*>(stream), length / static_cast<int>(2 * sizeof(float)));
}

void SdlAudio::Mix(float* out, int frames) {
    const std::size_t count = static_cast<std::size_t>(frames) * 2;
    std::fill(out, out + count, 0.0f);
    for (auto& voice : voices) {
        const auto& samples = voice.sound->samples;
        for (std::size_t i = 0; i < count; ++i) {
            // A looping voice rewinds in the middle of the buffer, leaving no gap. Load never
            // hands out an empty sound, so there is a sample to rewind to.
            if (voice.position >= samples.size()) {
                if (!voice.loop) break;
                voice.position = 0;
            }
            out[i] += samples[voice.position++];
        }
    }
    voices.erase(std::remove_if(voices.begin(), voices.end(), [](const Voice& v) { return !v.loop && v.position >= v.sound->samples.size(); }),
                 voices.end());
    // Voices are summed at full level, so the total can pass the range: 0.8 and 0.7 make 1.5, cut
    // to 1.
    for (std::size_t i = 0; i < count; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

} // namespace desktop
