#pragma once

#include "engine/core/Component.h"

#include <memory>

namespace engine {

class AudioClip;

// Plays one clip at a time. Its time advances every frame by the unscaled
// frame time while it plays (sound keeps its pace whatever the game's time
// scale); a clip that loops starts over at its end, one that does not stops
// there. A muted source keeps playing silently. Switching the source off
// stops it. What plays is heard through (and reported by) the AudioMixer.
class AudioSource : public Component {
public:
    const std::shared_ptr<const AudioClip>& Clip() const { return clip_; }
    // Changing the clip stops what plays.
    void SetClip(std::shared_ptr<const AudioClip> clip);

    // Plays the clip from its start (again, when it plays already); without a clip it does nothing.
    void Play();
    void Stop();
    bool IsPlaying() const { return playing_; }

    // Seconds into the clip.
    float Time() const { return static_cast<float>(time_); }
    void SetTime(float seconds);

    float Volume() const { return volume_; }
    // Clamped to 0..1.
    void SetVolume(float volume);
    bool Mute() const { return mute_; }
    void SetMute(bool mute) { mute_ = mute; }
    bool Loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    bool PlayOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool value) { playOnAwake_ = value; }

    // The volume as heard: 0 when muted.
    float HeardVolume() const { return mute_ ? 0.0f : volume_; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Halt(bool finished);

    std::shared_ptr<const AudioClip> clip_;
    double time_ = 0;
    float volume_ = 1;
    bool mute_ = false;
    bool loop_ = false;
    bool playing_ = false;
    bool playOnAwake_ = false;
};

} // namespace engine
