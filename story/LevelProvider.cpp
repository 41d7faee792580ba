/*
 * Answers catalogue lookups by walking the story sequences in the order they were given. Find does
 * the search and returns null for an unknown story, and Get turns that null into an exception. The
 * methods treat an unknown story differently: operator[] falls back to the first sequence, IsValid
 * returns false, and LevelRange, LevelAfter and IsLast throw.
 */
#include "story/LevelProvider.h"

#include "engine/core/Errors.h"
#include "engine/core/Scene.h"

namespace story {

// A null pointer gives an empty catalogue, not an error.
LevelProvider::LevelProvider(std::shared_ptr<const Sequences> sequences) : LevelProvider(sequences ? *sequences : Sequences{}) {}

LevelProvider::LevelProvider(const Sequences& sequences) {
    for (const auto& sequence : sequences) {
        if (!sequence) throw std::invalid_argument("A level sequence is missing");
        // Find sees the sequences added so far. A second sequence for the same story could never
        // be reached by it, so it is refused.
        if (Find(sequence->Story())) throw engine::DuplicateKeyError(std::string(ToString(sequence->Story())));
        sequences_.emplace_back(sequence->Story(), sequence);
    }
}

const LevelSequence* LevelProvider::Find(story::Story story) const {
    for (const auto& [key, sequence] : sequences_) {
        if (key == story) return sequence.get();
    }
    return nullptr;
}

const LevelSequence& LevelProvider::Get(story::Story story) const {
    if (const auto* sequence = Find(story)) return *sequence;
    throw engine::KeyNotFoundError(std::string(ToString(story)));
}

const LevelDescription& LevelProvider::operator[](LevelID id) const {
    const LevelSequence* sequence = Find(id.Story());
    if (!sequence) {
        // Has to come before front(), which is undefined on an empty vector.
        if (sequences_.empty()) throw engine::IndexOutOfRangeError(0, 0);
        sequence = sequences_.front().second.get();
    }
    // A line's levels are numbered from its first level index on.
    const auto& levels = sequence->Levels();
    // Computed in 64 bits so that the subtraction cannot overflow. With a first index of 5 and
    // three levels, index 6 gives position 1, while 4 gives -1 and 8 gives 3, which are both
    // rejected.
    const long long position = static_cast<long long>(id.Index()) - sequence->LevelRange().Start;
    if (position < 0 || static_cast<std::size_t>(position) >= levels.size()) {
        throw engine::IndexOutOfRangeError(id.Index(), static_cast<long long>(levels.size()));
    }
    return *levels[static_cast<std::size_t>(position)];
}

struct LevelRange LevelProvider::LevelRange(story::Story story) const { return Get(story).LevelRange(); }

LevelID LevelProvider::LevelByScene(const engine::Scene& scene) const {
    const int buildIndex = scene.BuildIndex();
    for (const auto& [key, sequence] : sequences_) {
        const auto& levels = sequence->Levels();
        for (std::size_t p = 0; p < levels.size(); ++p) {
            // If several levels share a scene, the earliest sequence wins. Position 2 in a line
            // starting at 5 becomes index 7.
            if (levels[p]->BuildIndex() == buildIndex) return LevelID(key, sequence->LevelRange().Start + static_cast<std::int32_t>(p));
        }
    }
    return LevelID(Story::ZubStory, 0);
}

LevelID LevelProvider::LevelAfter(LevelID previous) const {
    const LevelSequence& sequence = Get(previous.Story());
    // For a range starting at 5 with three levels, End is 8: index 6 leads to 7, and index 7 leads
    // to the merge level.
    if (previous.Index() + 1 < sequence.LevelRange().End()) return LevelID(previous.Story(), previous.Index() + 1);
    return sequence.MergeLevel();
}

bool LevelProvider::IsValid(LevelID id) const {
    const LevelSequence* sequence = Find(id.Story());
    return sequence && sequence->LevelRange().Contains(id.Index());
}

bool LevelProvider::IsLast(LevelID id) const { return id.Index() == Get(id.Story()).LevelRange().End() - 1; }

} // namespace story
