#include "engine/skeleton/SkeletonGraphic.h"

#include "engine/ui/RectTransform.h"

namespace engine::skeleton {

void SkeletonGraphic::Update() { UpdateAnimation(FrameDelta(GetEngine())); }

Vec2 SkeletonGraphic::SkeletonToWorld(Vec2 point) const { return ui::RectTransform::NodeToWorld(&GetNode()).Apply(point); }

} // namespace engine::skeleton
