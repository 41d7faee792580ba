#pragma once

#include "engine/core/Component.h"

#include "engine/ui/MaterialRef.h"
#include "engine/ui/TextureRef.h"

#include <string>
#include <vector>

namespace engine::skeleton {
class AnimatedSkeleton;
}

namespace story {

// Plays one looping animation per track of a skeleton, from its first frame on.
class MultiAnimation : public engine::Component {
public:
    engine::Ref<engine::Component> m_skeleton; // a scene skeleton or a UI skeleton graphic
    std::vector<std::string> m_animations;

protected:
    void Start() override;
};

// Draws the attachments of one image of a UI skeleton with another material.
class SkeletonMaterialOverride : public engine::Component {
public:
    engine::Ref<engine::Component> m_graphic; // a SkeletonGraphic
    engine::ui::TextureRef m_original;
    engine::ui::MaterialRef m_replacement;

protected:
    void Awake() override;
};

} // namespace story
