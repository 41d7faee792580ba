#pragma once

namespace coloring {

// How a camera flight moves: the intro of a tutorial, the jump of a hint, the
// return to rest before the win.
enum class AutopilotStyle { Intro = 0, Jump = 1, Outro = 2 };

// Whether a hint flies the camera; every value but None flies to the first
// unpainted region of the selected number.
enum class AutopilotType { None = 0, ToFirstBlob = 1, ToEveryBlob = 2 };

} // namespace coloring
