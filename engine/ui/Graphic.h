#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/MaterialRef.h"

namespace engine::ui {

class RectTransform;

// Something drawn in a UI rectangle: it has a colour, an optional material and
// can be the target of touches (RaycastTarget). Needs a RectTransform on its node.
class Graphic : public Component {
public:
    Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    float Alpha() const { return color_.a; }
    void SetAlpha(float alpha) { color_.a = alpha; }

    // Empty means the default UI material.
    const MaterialRef& Material() const { return material_; }
    void SetMaterial(MaterialRef material) { material_ = std::move(material); }

    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool value) { raycastTarget_ = value; }

    // The node's rectangle, added when the node has none yet.
    RectTransform& GetRectTransform() const;
    // The colour as drawn: own colour with the alpha of the groups above.
    Color DrawColor() const;
    // Whether a touch at this screen point may hit this graphic (active, a touch
    // target, inside the rectangle, allowed by the groups and the touch filters).
    bool IsHitBy(Vec2 screenPoint) const;
    // The last part of that: the groups above let touches through and every touch filter takes this point.
    bool TouchAllowedAt(Vec2 screenPoint) const;

private:
    Color color_ = Color::White();
    MaterialRef material_;
    bool raycastTarget_ = true;
};

} // namespace engine::ui
