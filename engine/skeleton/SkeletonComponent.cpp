#include "engine/skeleton/SkeletonComponent.h"

#include "engine/core/Node.h"
#include "engine/skeleton/SkeletonData.h"

#include <cmath>
#include <numbers>

namespace engine::skeleton {

void SkeletonComponent::Update() { UpdateAnimation(FrameDelta(GetEngine())); }

float SkeletonComponent::WorldUnitsPerSkeletonUnit() const {
    return 1 / (Data() ? Data()->PixelsPerUnit() : SkeletonData::DEFAULT_PIXELS_PER_UNIT);
}

Vec2 SkeletonComponent::SkeletonToWorld(Vec2 point) const {
    const Node& node = GetNode();
    const Vec3 scale = node.WorldScale() * WorldUnitsPerSkeletonUnit();
    const float r = node.WorldRotation() * std::numbers::pi_v<float> / 180.0f;
    const float cs = std::cos(r), sn = std::sin(r);
    const Vec2 scaled{point.x * scale.x, point.y * scale.y};
    const Vec3 origin = node.WorldPosition();
    return {origin.x + scaled.x * cs - scaled.y * sn, origin.y + scaled.x * sn + scaled.y * cs};
}

} // namespace engine::skeleton
