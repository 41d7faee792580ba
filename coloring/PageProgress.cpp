/*
 * Keeps a page's painted state directly in its stored text, so reading, changing and saving need
 * no conversion. Both index accessors go through Check first.
 */
#include "coloring/PageProgress.h"

#include "engine/core/Errors.h"

#include <algorithm>

namespace coloring {

void PageProgress::Check(int index) const {
    if (index < 0 || index >= Count()) throw engine::IndexOutOfRangeError(index, Count());
}

bool PageProgress::operator[](int index) const {
    Check(index);
    return blobStates[static_cast<std::size_t>(index)] == Painted;
}

void PageProgress::SetState(int index, bool painted) {
    Check(index);
    blobStates[static_cast<std::size_t>(index)] = painted ? Painted : Clean;
}

// With no regions this is true, and so is IsUntouched, because all_of holds for an empty range.
bool PageProgress::IsFinished() const {
    return std::all_of(blobStates.begin(), blobStates.end(), [](char c) { return c == Painted; });
}

bool PageProgress::IsUntouched() const {
    return std::all_of(blobStates.begin(), blobStates.end(), [](char c) { return c == Clean; });
}

bool PageProgress::IsWellFormed(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c == Painted || c == Clean; });
}

} // namespace coloring
