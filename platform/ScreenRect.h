#pragma once

namespace platform {

// A rectangle on the device screen in pixels, origin at the bottom-left corner.
// Callers convert UI rectangles to it before handing them to the regional SDK.
struct ScreenRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const ScreenRect&) const = default;
};

} // namespace platform
