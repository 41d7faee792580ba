#pragma once

#include "engine/gfx/Device.h"

namespace desktop {

// The game's screen is a 9:16 portrait phone.
constexpr int PORTRAIT_W = 9;
constexpr int PORTRAIT_H = 16;

// Where a front-end shows the game in an output of WIDTH x HEIGHT pixels: the
// largest 9:16 picture that fits, centred (origin at the top-left); the rest
// of the output is black. The picture keeps its shape whatever the output's.
engine::gfx::RectInt PortraitFrame(int width, int height);

} // namespace desktop
