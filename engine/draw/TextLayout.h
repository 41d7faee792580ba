#pragma once

#include <cairo.h>

#include <string>
#include <vector>

namespace engine::draw {

struct TextLine {
    std::string text;
    double width = 0;
};

// Breaks text into lines that fit a width, measured with the current font of
// a cairo context: at spaces, between Chinese characters (which have no
// spaces between words) and at newlines; a word wider than a line is broken
// between its characters.
class TextLayout {
public:
    static std::vector<TextLine> Lines(cairo_t* cr, const std::string& text, double maxWidth);
    static double Width(cairo_t* cr, const std::string& text);
};

} // namespace engine::draw
