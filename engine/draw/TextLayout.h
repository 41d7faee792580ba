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

    // Lines sit this many font sizes apart.
    static constexpr double LINE_STEP = 1.2;

    struct Fit {
        double size = 0;
        // False when even the smallest size allowed breaks a word or spills out.
        bool fits = false;
    };
    // The largest font size from minSize to size at which the text fits a
    // rectangle: no word wider than the width (so none is broken), and its
    // lines, one LINE_STEP apart, no taller than the height. Leaves that size
    // set on the context.
    static Fit FitSize(cairo_t* cr, const std::string& text, double width, double height, double size, double minSize);
    // Whether the text fits the rectangle at this font size (which it leaves set).
    static bool Fits(cairo_t* cr, const std::string& text, double width, double height, double size);
};

} // namespace engine::draw
