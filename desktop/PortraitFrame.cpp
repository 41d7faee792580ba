/*
 * Fits a 9:16 rectangle into an output using whole-number arithmetic, then centres it.
 */
#include "desktop/PortraitFrame.h"

#include <algorithm>

namespace desktop {

engine::gfx::RectInt PortraitFrame(int width, int height) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    engine::gfx::RectInt frame;
    // A 1920x1080 output gives width 607, then height 1079, as both divisions round down.
    frame.width = std::max(std::min(width, height * PORTRAIT_W / PORTRAIT_H), 1);
    frame.height = std::max(std::min(height, frame.width * PORTRAIT_H / PORTRAIT_W), 1);
    frame.x = (width - frame.width) / 2;
    frame.y = (height - frame.height) / 2;
    return frame;
}

} // namespace desktop
