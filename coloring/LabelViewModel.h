#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"

#include <string>

namespace coloring {

// What one number label shows. Setters raise their event only on a real change,
// so a camera update touches only the labels whose state changes.
class LabelViewModel {
public:
    engine::Event<> ContentChanged;
    engine::Event<> PointChanged;
    engine::Event<> VisibilityChanged;

    const std::string& Text() const { return text; }
    engine::Vec2 Position() const { return position; }
    float Size() const { return size; }
    float Scale() const { return scale; }
    bool Visible() const { return visible; }
    bool Active() const { return active; }

    void SetText(const std::string& value);
    void SetPosition(engine::Vec2 value);
    void SetSize(float value);
    void SetScale(float value);
    void SetVisible(bool value);
    void SetActive(bool value);

private:
    std::string text;
    engine::Vec2 position{};
    float size = 0;
    float scale = 1;
    bool visible = false;
    bool active = false;
};

} // namespace coloring
