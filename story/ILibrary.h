#pragma once

#include "story/LevelDescription.h"
#include "story/LevelID.h"
#include "story/LevelSequence.h"

namespace engine {
class Scene;
}

namespace story {

// The story catalogue: the levels of each story line and how the lines continue.
class ILibrary {
public:
    virtual ~ILibrary() = default;

    // The level of the story's sequence at the index; a story without a sequence
    // falls back to the first sequence.
    virtual const LevelDescription& operator[](LevelID id) const = 0;
    virtual struct LevelRange LevelRange(story::Story story) const = 0;
    // The first level whose scene is this scene, or (ZubStory, 0).
    virtual LevelID LevelByScene(const engine::Scene& scene) const = 0;
    // The next level of the same story, or the sequence's merge level after its last one.
    virtual LevelID LevelAfter(LevelID previous) const = 0;
    virtual bool IsValid(LevelID id) const = 0;
    virtual bool IsLast(LevelID id) const = 0;
};

} // namespace story
