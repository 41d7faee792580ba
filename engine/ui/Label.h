#pragma once

#include "engine/ui/Graphic.h"

#include <string>

namespace engine::ui {

// A line or block of text (UTF-8) in a rectangle.
class Label : public Graphic {
public:
    enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

    const std::string& Text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    float FontSize() const { return fontSize_; }
    void SetFontSize(float size) { fontSize_ = size; }
    Alignment GetAlignment() const { return alignment_; }
    void SetAlignment(Alignment alignment) { alignment_ = alignment; }

private:
    std::string text_;
    float fontSize_ = 36;
    Alignment alignment_ = Alignment::Center;
};

} // namespace engine::ui
