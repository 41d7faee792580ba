/*
 * Moves a source between playing and halted and keeps its place in the clip. Halt is the one place
 * that clears playing_, and it reports why, so whatever ends playback goes through it. OnEnable
 * and OnDisable keep the source on its engine's mixer list.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Engine.h"

#include <algorithm>
#include <cmath>

namespace engine {

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    if (clip == clip_) return;
    // Halted before the swap, so the Stopped event still carries the old clip's name.
    if (playing_) Halt(false);
    clip_ = std::move(clip);
    time_ = 0;
}

void AudioSource::Play() {
    if (!clip_) return;
    if (playing_) Halt(false);
    playing_ = true;
    time_ = 0;
    AudioMixer::Of(GetEngine()).Report(AudioEvent::Kind::Started, *this);
}

void AudioSource::Stop() {
    if (playing_) Halt(false);
    time_ = 0;
}

void AudioSource::Halt(bool finished) {
    playing_ = false;
    if (auto* mixer = AudioMixer::Find(GetEngine())) mixer->Report(finished ? AudioEvent::Kind::Finished : AudioEvent::Kind::Stopped, *this);
}

void AudioSource::SetTime(float seconds) {
    const double length = clip_ ? clip_->Length() : 0.0;
    // Without a clip the length is 0, so the time can only be 0.
    time_ = std::clamp(static_cast<double>(seconds), 0.0, std::max(0.0, length));
}

void AudioSource::SetVolume(float volume) { volume_ = Clamp01(volume); }

void AudioSource::Awake() {
    if (playOnAwake_) Play();
}

void AudioSource::OnEnable() { AudioMixer::Of(GetEngine()).Add(*this); }

void AudioSource::OnDisable() {
    if (playing_) Halt(false);
    time_ = 0;
    if (auto* mixer = AudioMixer::Find(GetEngine())) mixer->Remove(*this);
}

void AudioSource::Update() {
    if (!playing_ || !clip_) return;
    time_ += TicksToSeconds(GetEngine().Time().realDelta);
    const double length = clip_->Length();
    if (time_ < length) return;
    if (loop_) {
        // Keeps the overshoot: at 2.5 s in a 2 s clip the loop resumes at 0.5 s.
        time_ = length > 0 ? std::fmod(time_, length) : 0.0;
        return;
    }
    // Rewound before Halt reports, so a position set by a listener is kept.
    time_ = 0;
    Halt(true);
}

} // namespace engine
