#pragma once

#include "story/Result.h"

#include <functional>
#include <memory>

namespace engine {
class AudioClip;
class Scene;
} // namespace engine

namespace story {

// The level component of a loaded level scene.
class ILevel {
public:
    virtual ~ILevel() = default;

    virtual engine::Scene& Scene() const = 0;
    virtual int ChoiceCount() const = 0;
    virtual std::shared_ptr<const engine::AudioClip> Music() const = 0;
    // Starts the level; the callback receives the result once it is won or definitively lost.
    virtual void PlayLevel(std::function<void(Result)> callback) = 0;
    // The level's screen was hidden.
    virtual void HideLevel() = 0;
};

} // namespace story
