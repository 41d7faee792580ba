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
}

namespace monetisation::layout {

// Helpers that lay out the regional panels in pixels of the 1080 x 1920 canvas:
// every rectangle is placed by its lower-left corner inside its parent's rectangle.
engine::Node& Place(engine::Node& parent, const std::string& name, float x, float y, float width, float height);
// A rectangle filling its parent.
engine::Node& Fill(engine::Node& parent, const std::string& name);
engine::ui::Image& AddPicture(engine::Node& parent, const std::string& name, float x, float y, float width, float height,
                              bool touchTarget = true);
engine::ui::Label& AddLabel(engine::Node& parent, const std::string& name, const std::string& text, float x, float y, float width,
                            float height);
// The warm face of the game's buttons, with its dark caption.
inline constexpr engine::Color BUTTON_FACE{0.99f, 0.71f, 0.29f, 1};
inline constexpr engine::Color CAPTION_INK{0.24f, 0.14f, 0.06f, 1};
// A button on a rounded face of its own colour, with a dark caption label filling it.
engine::ui::Button& AddButton(engine::Node& parent, const std::string& name, const std::string& caption, float x, float y,
                              float width, float height, engine::Color face = BUTTON_FACE);

} // namespace monetisation::layout
