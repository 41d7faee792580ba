#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine::ui {
class Graphic;
}

namespace screens {

// Swings a graphic's colour between two colours with a cosine of game time;
// each object starts at a random phase so that neighbours do not flicker together.
class TintFlickering : public engine::Component {
public:
    engine::Ref<engine::ui::Graphic> m_renderer;
    float m_period = 0.5f;
    engine::Color m_a = engine::Color::White();
    engine::Color m_b = engine::Color::Black();
    // The phase, set at creation.
    float offset = 0;

protected:
    void Awake() override;
    void Update() override;
};

} // namespace screens
