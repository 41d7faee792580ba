#pragma once

#include "engine/core/Math.h"

#include <string>

namespace engine {
class Node;
class Scene;
} // namespace engine
namespace engine::ui {
class Button;
class Image;
class Label;
} // namespace engine::ui

namespace app {

// Small helpers that lay out the main scene's UI on a 1080 x 1920 portrait
// canvas; positions are canvas pixels from the lower-left corner.
struct UiBuilder {
    static constexpr float WIDTH = 1080;
    static constexpr float HEIGHT = 1920;

    static engine::Node& Canvas(engine::Scene& scene, const std::string& name, int sortOrder);
    // A node that covers its parent.
    static engine::Node& FullScreen(engine::Node& parent, const std::string& name);
    static engine::Node& Panel(engine::Node& parent, const std::string& name, float x, float y, float w, float h);
    static engine::ui::Image& Image(engine::Node& parent, const std::string& name, float x, float y, float w, float h,
                                    engine::Color color = engine::Color::White());
    static engine::ui::Image& FullScreenImage(engine::Node& parent, const std::string& name, engine::Color color);
    static engine::ui::Label& Label(engine::Node& parent, const std::string& name, const std::string& text, float x, float y, float w,
                                    float h);
    // A button with a picture and a caption.
    static engine::ui::Button& Button(engine::Node& parent, const std::string& name, const std::string& caption, float x, float y,
                                      float w, float h);
};

} // namespace app
