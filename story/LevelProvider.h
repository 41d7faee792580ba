/*
 * Declares the ILibrary implementation whose list of sequences is filled by its constructors and
 * only read afterwards. It shares ownership of the sequences with whoever supplied them.
 */
#pragma once

#include "story/ILibrary.h"

#include <memory>
#include <utility>
#include <vector>

namespace story {

// The catalogue over the story sequences, kept in the order they were given.
class LevelProvider final : public ILibrary {
public:
    using Sequences = std::vector<std::shared_ptr<LevelSequence>>;

    explicit LevelProvider(std::shared_ptr<const Sequences> sequences);
    explicit LevelProvider(const Sequences& sequences);

    const LevelDescription& operator[](LevelID id) const override;
    struct LevelRange LevelRange(story::Story story) const override;
    LevelID LevelByScene(const engine::Scene& scene) const override;
    LevelID LevelAfter(LevelID previous) const override;
    bool IsValid(LevelID id) const override;
    bool IsLast(LevelID id) const override;

    const std::vector<std::pair<story::Story, std::shared_ptr<LevelSequence>>>& SequencesInOrder() const { return sequences_; }

private:
    const LevelSequence* Find(story::Story story) const;
    const LevelSequence& Get(story::Story story) const;

    // Order carries meaning: operator[] falls back to the front entry and LevelByScene returns the
    // first match. Each story occurs at most once, and no sequence pointer is null.
    std::vector<std::pair<story::Story, std::shared_ptr<LevelSequence>>> sequences_;
};

} // namespace story
