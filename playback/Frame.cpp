/*
 * Turns frame sources and the camera into weighted frames that can be summed, topped up to full
 * weight and scaled back to a weight of 1.
 */
#include "playback/Frame.h"

#include "engine/core/Node.h"
#include "engine/render/Camera2D.h"
#include "playback/IFrameSource.h"

#include <algorithm>
#include <cmath>

namespace story {

namespace {
// Equal as the engine's floats are compared: within a few steps of their precision.
bool Approximately(float a, float b) { return std::abs(b - a) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 1e-5f); }
} // namespace

// Each value is multiplied by the weight, so a size of 6 at weight 0.5 is stored as 3 and is only
// a real size again after Normalized.
Frame Frame::From(const IFrameSource& s) { return Frame{s.Position(), s.Size(), s.Rotation(), 1} * s.Weight(); }

Frame Frame::From(const engine::render::Camera2D& camera) {
    const engine::Vec3 p = camera.GetNode().WorldPosition();
    return Frame{{p.x, p.y}, camera.OrthographicSize(), camera.GetNode().WorldRotation(), 1};
}

Frame Frame::FillWith(const Frame& other) const {
    if (weight >= 1) return *this;
    // This reaches full weight only if `other` weighs 1: a sum of weight 0.25 takes 0.75 of it.
    return *this + other * (1 - weight);
}

Frame Frame::Normalized() const {
    if (Approximately(weight, 1)) return *this;
    return *this * (1 / weight);
}

} // namespace story
