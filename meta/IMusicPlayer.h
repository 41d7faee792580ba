#pragma once

#include <memory>

namespace engine {
class AudioClip;
}

namespace meta {

// The one music player: a single looping track, cross-faded on change.
class IMusicPlayer {
public:
    virtual ~IMusicPlayer() = default;
    // An empty clip means the default track.
    virtual void ChangeMusic(std::shared_ptr<const engine::AudioClip> clip, float fadeOut, float fadeIn) = 0;
};

} // namespace meta
