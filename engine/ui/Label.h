#pragma once

#include "engine/ui/Graphic.h"

#include <string>

namespace engine::ui {

class TextTable;

// A line or block of text (UTF-8) in a rectangle. A text set on a label under a
// canvas with a text table shows in the table's language.
class Label : public Graphic {
public:
    enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

    const std::string& Text() const { return text_; }
    void SetText(std::string text);
    // The text as the game wrote it, before it was put in the canvas's language.
    const std::string& SourceText() const { return source_; }
    // What a bare value on the label counts ("Coins"), for front-ends that read texts out.
    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string caption);
    // The words of the label's canvas, or null when it has none.
    const TextTable* Texts() const;
    float FontSize() const { return fontSize_; }
    void SetFontSize(float size) { fontSize_ = size; }
    Alignment GetAlignment() const { return alignment_; }
    void SetAlignment(Alignment alignment) { alignment_ = alignment; }
    // A text too large for the rectangle at the font size (a word wider than
    // the rectangle, or more lines than its height holds) is drawn smaller,
    // down to this share of the font size, rather than broken inside a word or
    // spilling out; 1 keeps the font size whatever the text.
    float MinFontScale() const { return minFontScale_; }
    void SetMinFontScale(float scale) { minFontScale_ = scale; }

private:
    std::string text_;
    std::string source_;
    std::string caption_;
    float fontSize_ = 36;
    Alignment alignment_ = Alignment::Center;
    float minFontScale_ = 0.5f;
};

} // namespace engine::ui
