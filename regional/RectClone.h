#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Rect.h"

namespace engine::ui {
class RectTransform;
}

namespace regional {

// Keeps its own rectangle on another one: after every other update of a frame
// it copies the original's layout when the original's rectangle or world position changed.
class RectClone : public engine::Component {
public:
    engine::Ref<engine::ui::RectTransform> m_original;
    bool m_memorizeRect = true;
    bool m_memorizePos = true;

    engine::Ref<engine::ui::RectTransform> ownRect;
    engine::ui::Rect memorizedRect{};
    engine::Vec2 memorizedPos{};

protected:
    void Awake() override;
    void LateUpdate() override;
};

} // namespace regional
