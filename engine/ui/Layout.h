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

// Small helpers that lay screens out on a 1080 x 1920 portrait canvas.
// Positions are the centres of the elements, in pixels from the lower-left
// corner of the parent's rectangle.
class Layout {
public:
    static constexpr float WIDTH = 1080;
    static constexpr float HEIGHT = 1920;
    static constexpr engine::Color BUTTON_COLOR{0.99f, 0.71f, 0.29f, 1};
    static constexpr engine::Color CAPTION_COLOR{0.24f, 0.14f, 0.06f, 1};

    static engine::ui::RectTransform& Rect(engine::Node& parent, const std::string& name, float x, float y, float w, float h);
    static engine::ui::RectTransform& Stretch(engine::Node& parent, const std::string& name);
    static engine::ui::Image& Picture(engine::Node& parent, const std::string& name, float x, float y, float w, float h,
                                      engine::Color color = engine::Color::White());
    // Texts never catch touches meant for what lies under them.
    static engine::ui::Label& Text(engine::Node& parent, const std::string& name, float x, float y, float w, float h,
                                   const std::string& text, float fontSize = 48);
    // A button on its own picture, with a "Caption" label that fills it.
    static engine::ui::Button& LabeledButton(engine::Node& parent, const std::string& name, float x, float y, float w, float h,
                                             const std::string& caption);
    static engine::ui::Label* Caption(const engine::ui::Button& button);
};

} // namespace engine::ui
