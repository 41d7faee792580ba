#pragma once

#include "engine/skeleton/AnimatedSkeleton.h"
#include "engine/ui/Graphic.h"

namespace engine::skeleton {

// A skeleton drawn in the UI: skeleton space is the rectangle's local space
// (origin at its pivot, one skeleton unit per canvas unit). Its colour and
// the opacity of the UI groups above tint it; its material is the default for
// every attachment without a material override. It updates its animation
// every frame (in Update) by the frame's game time.
class SkeletonGraphic : public ui::Graphic, public AnimatedSkeleton {
public:
    Vec2 SkeletonToWorld(Vec2 point) const override;

protected:
    void Update() override;
    Color ComponentColor() const override { return DrawColor(); }
    ui::MaterialRef DefaultMaterial() const override { return Material(); }
};

} // namespace engine::skeleton
