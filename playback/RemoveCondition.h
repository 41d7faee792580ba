#pragma once

namespace story {

// When a frame stops framing: as its clip ends, or only once another frame begins.
enum class RemoveCondition { WhenClipEnds = 0, WhenAddedOtherFrame = 1 };

} // namespace story
