#pragma once

namespace coloring {

// How the camera follows a finger: its smoothing time and how far position and
// scale may be pulled past their limits (the rubber band).
struct ElasticitySettings {
    float smoothTime = 0.1f;
    float position = 60.0f;
    float scale = 0.3f;
};

} // namespace coloring
