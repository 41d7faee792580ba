#pragma once

#include "engine/ui/Graphic.h"

#include <string>
#include <vector>

namespace engine::ui {

class TextTable;

// A line or block of text (UTF-8) in a rectangle. A label keeps what the game
// gave it (a text, a format and its values, or the picture it names) and shows
// it in the words of its canvas's text table, again whenever the canvas is
// given the words of another language.
class Label : public Graphic {
public:
    enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

    const std::string& Text() const { return text_; }
    // A text as the game writes it ("Coins"), shown in the canvas's language.
    void SetText(std::string text);
    // A format as the game writes it ("Page {0}") with its values ("3"), which show as they are.
    void SetText(std::string format, std::vector<std::string> arguments);
    // The caption of a picture (by asset name) in the canvas's language, as a
    // front-end without pictures says it; empty when the language has none.
    void SetPictureCaption(std::string asset);
    // The text as the game wrote it, before it was put in the canvas's language
    // (a format filled with its values; the asset name of a picture's caption).
    const std::string& SourceText() const { return source_; }
    // The format and values as the game gave them (a plain text has no values).
    const std::string& Format() const { return format_; }
    const std::vector<std::string>& Arguments() const { return arguments_; }
    // What a bare value on the label counts ("Coins"), for front-ends that read texts out.
    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string caption);
    // The words of the label's canvas, or null when it has none.
    const TextTable* Texts() const;
    // Puts the text and the caption again in the words of the label's canvas
    // (its canvas calls it when it is given another text table).
    void Resolve();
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
    enum class Source { Text, Picture };

    std::string text_;
    std::string source_;
    Source kind_ = Source::Text;
    std::string format_;
    std::vector<std::string> arguments_;
    std::string caption_;
    std::string captionSource_;
    float fontSize_ = 36;
    Alignment alignment_ = Alignment::Center;
    float minFontScale_ = 0.5f;
};

} // namespace engine::ui
