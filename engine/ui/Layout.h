#pragma once

#include "engine/core/Math.h"

#include <string>

namespace engine {
class Node;
}
namespace engine::ui {
class Button;
class Image;
class Label;
class RectTransform;
} // namespace engine::ui

namespace engine::ui {

// The face of a labeled button: a rounded picture of one colour with a caption
// filling it, `captionScale` of the button's height high (48 at most). A warm
// face with a dark caption reads as something to press.
struct ButtonStyle {
    engine::Color face{0.99f, 0.71f, 0.29f, 1};
    engine::Color ink{0.24f, 0.14f, 0.06f, 1};
    float captionScale = 0.4f;
};

// Small helpers that lay screens out on a 1080 x 1920 portrait canvas.
//
// One convention for every element: it hangs from its parent's lower-left
// corner (fixed size, anchors at (0, 0)), and (x, y) is the place of its pivot,
// in pixels from that corner. The pivot is the element's centre unless the
// caller names another (LOWER_LEFT: (x, y) is then the lower-left corner); it is
// also the point the element scales and turns about.
class Layout {
public:
    static constexpr float WIDTH = 1080;
    static constexpr float HEIGHT = 1920;
    using ButtonStyle = engine::ui::ButtonStyle;
    static constexpr engine::Color BUTTON_COLOR = ButtonStyle{}.face;
    static constexpr engine::Color CAPTION_COLOR = ButtonStyle{}.ink;
    static constexpr engine::Vec2 CENTRE{0.5f, 0.5f};
    static constexpr engine::Vec2 LOWER_LEFT{0, 0};
    static constexpr float TEXT_SIZE = 48;

    static engine::ui::RectTransform& Rect(engine::Node& parent, const std::string& name, float x, float y, float w, float h,
                                           engine::Vec2 pivot = CENTRE);
    // Fills the parent's rectangle.
    static engine::ui::RectTransform& Stretch(engine::Node& parent, const std::string& name);
    static engine::ui::Image& Picture(engine::Node& parent, const std::string& name, float x, float y, float w, float h,
                                      engine::Color color = engine::Color::White(), engine::Vec2 pivot = CENTRE);
    // Texts never catch touches meant for what lies under them.
    static engine::ui::Label& Text(engine::Node& parent, const std::string& name, float x, float y, float w, float h,
                                   const std::string& text, float fontSize = TEXT_SIZE, engine::Vec2 pivot = CENTRE);
    // A button on its own picture, with a "Caption" label that fills it.
    static engine::ui::Button& LabeledButton(engine::Node& parent, const std::string& name, float x, float y, float w, float h,
                                             const std::string& caption, const ButtonStyle& style = {}, engine::Vec2 pivot = CENTRE);
    static engine::ui::Label* Caption(const engine::ui::Button& button);
};

} // namespace engine::ui
