#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <functional>
#include <memory>
#include <optional>

namespace engine::ui {
class RectTransform;
}
namespace painting {
class Canvas;
class CanvasAnimation;
class IPainter;
} // namespace painting

namespace coloring {

class PaperTextureSwapper;

// The win animation: the page's picture appears on the paper without colour,
// the colour floods back from the centre, and the paper flies to the page's
// button in the album (or shrinks away where there is none).
class WinSequence : public engine::Component {
public:
    engine::Ref<PaperTextureSwapper> m_textureSwapper;
    // The paper carrying the picture; shown only while the sequence plays.
    engine::Ref<engine::ui::RectTransform> m_paper;
    // Pause before the colour comes back, how long the coloured page stays, and the flight.
    float m_revealDelay = 0.25f;
    float m_floodTime = 1.0f;
    float m_holdTime = 0.6f;
    float m_flyTime = 0.6f;

    void Inject(const engine::Container& container) override;

    void Animate(std::shared_ptr<painting::Canvas> target, std::function<void()> callback);
    // The world point the paper flies to.
    void SetEndPosition(engine::Vec2 worldPoint) { endPosition = worldPoint; }
    void StartFlood();
    bool IsPlaying() const { return canvas != nullptr; }

private:
    engine::Routine Play();
    void End();

    std::shared_ptr<painting::IPainter> painter;
    std::shared_ptr<painting::Canvas> canvas;
    std::function<void()> callback;
    std::optional<engine::Vec2> endPosition;
    engine::Vec2 restPosition{};
    engine::Vec3 restScale{1, 1, 1};
    engine::RoutineHandle floodRunner;
};

} // namespace coloring
