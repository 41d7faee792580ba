#pragma once

#include <memory>

namespace engine {
class AudioClip;
}

namespace meta {

// The game's music asset: the track played when nothing else is asked for.
class MusicLibrary {
public:
    std::shared_ptr<const engine::AudioClip> m_defaultClip;
    const std::shared_ptr<const engine::AudioClip>& DefaultClip() const { return m_defaultClip; }
};

} // namespace meta
