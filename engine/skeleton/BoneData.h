#pragma once

#include <string>

namespace engine::skeleton {

// A bone of the skeleton data: its parent (-1 for a root) and setup pose.
// Rotations are in degrees, counter-clockwise.
struct BoneData {
    std::string name;
    int index = 0;
    int parent = -1;
    float x = 0, y = 0;
    float rotation = 0;
    float scaleX = 1, scaleY = 1;
    float length = 0;
};

} // namespace engine::skeleton
