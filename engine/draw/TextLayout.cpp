/*
 * Measures text with the font set on the cairo context, wraps it into lines and searches for a
 * font size that fits a box. Tokens cuts the text into words, spaces, line breaks and single
 * characters; Lines packs these greedily and hands a token wider than a line to BreakWord; FitSize
 * tries sizes through Fits. Fits and FitSize change the context's font size, and FitSize leaves
 * the chosen one set, so Lines can be called right after it.
 */
#include "engine/draw/TextLayout.h"

#include <algorithm>
#include <cstdint>

namespace engine::draw {

namespace {

// The byte length of the UTF-8 sequence that starts with this byte (1 for a stray byte).
std::size_t SequenceLength(unsigned char lead) {
    if (lead >= 0xF0 && lead < 0xF8) return 4;
    if (lead >= 0xE0) return lead < 0xF0 ? 3 : 1;
    if (lead >= 0xC0) return 2;
    return 1;
}

// The caller makes sure that the whole sequence lies inside the string. The bytes E4 B8 AD give
// 0x4000 | 0xE00 | 0x2D = 0x4E2D.
char32_t Decode(const std::string& s, std::size_t at, std::size_t length) {
    // Going through unsigned char keeps bytes above 0x7F from being sign-extended.
    const auto b = [&](std::size_t i) { return static_cast<char32_t>(static_cast<unsigned char>(s[at + i])); };
    switch (length) {
    case 2: return ((b(0) & 0x1F) << 6) | (b(1) & 0x3F);
    case 3: return ((b(0) & 0x0F) << 12) | ((b(1) & 0x3F) << 6) | (b(2) & 0x3F);
    case 4: return ((b(0) & 0x07) << 18) | ((b(1) & 0x3F) << 12) | ((b(2) & 0x3F) << 6) | (b(3) & 0x3F);
    default: return b(0);
    }
}

// Scripts written without spaces between words: a line may break before any of their characters.
bool BreaksAnywhere(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF);
}

struct Token {
    std::string text;
    bool space = false;
    bool newline = false;
};

// inWord tells whether the last token may still grow. A character that breaks anywhere ends the
// word before it and stands alone, so a letter after it starts a new token.
std::vector<Token> Tokens(const std::string& text) {
    std::vector<Token> tokens;
    bool inWord = false;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t length = SequenceLength(static_cast<unsigned char>(text[i]));
        // A sequence cut off by the end of the text is taken byte by byte.
        if (i + length > text.size()) length = 1;
        const char32_t c = Decode(text, i, length);
        const std::string piece = text.substr(i, length);
        i += length;
        if (c == U'\n') {
            tokens.push_back({"", false, true});
            inWord = false;
        } else if (c == U' ' || c == U'\t') {
            tokens.push_back({" ", true, false});
            inWord = false;
        } else if (BreaksAnywhere(c)) {
            tokens.push_back({piece, false, false});
            inWord = false;
        } else if (inWord) {
            tokens.back().text += piece;
        } else {
            tokens.push_back({piece, false, false});
            inWord = true;
        }
    }
    return tokens;
}

// Splits a word that is wider than a line into pieces that fit.
void BreakWord(cairo_t* cr, const std::string& word, double maxWidth, std::vector<TextLine>& lines, std::string& line) {
    for (std::size_t i = 0; i < word.size();) {
        std::size_t length = SequenceLength(static_cast<unsigned char>(word[i]));
        if (i + length > word.size()) length = 1;
        const std::string candidate = line + word.substr(i, length);
        // A line takes at least one character even if that alone is too wide, so no empty line is
        // made. The last piece stays in line, where following tokens can join it.
        if (!line.empty() && TextLayout::Width(cr, candidate) > maxWidth) {
            lines.push_back({line, TextLayout::Width(cr, line)});
            line = word.substr(i, length);
        } else {
            line = candidate;
        }
        i += length;
    }
}

} // namespace

// This is the pen advance, not the inked width, so spaces count.
double TextLayout::Width(cairo_t* cr, const std::string& text) {
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text.c_str(), &extents);
    return extents.x_advance;
}

bool TextLayout::Fits(cairo_t* cr, const std::string& text, double width, double height, double size) {
    // A hair of slack keeps rounding in the measures from shrinking a text that fits exactly.
    constexpr double SLACK = 0.01;
    cairo_set_font_size(cr, size);
    for (const auto& token : Tokens(text)) {
        // Lines would split a word that is too wide and still report a line count, so such a size
        // is turned down here first.
        if (!token.space && !token.newline && Width(cr, token.text) > width + SLACK) return false;
    }
    const auto lines = Lines(cr, text, width);
    // Lines gives at least one line, so the subtraction cannot wrap around. The first line counts
    // as one font size and each further one adds a step.
    const double tall = static_cast<double>(lines.size() - 1) * LINE_STEP * size + size;
    return tall <= height + SLACK;
}

TextLayout::Fit TextLayout::FitSize(cairo_t* cr, const std::string& text, double width, double height, double size, double minSize) {
    // A minimum above the wanted size would turn the search range upside down.
    minSize = std::min(minSize, size);
    if (Fits(cr, text, width, height, size)) return {size, true};
    if (!Fits(cr, text, width, height, minSize)) {
        cairo_set_font_size(cr, minSize);
        return {minSize, false};
    }
    // Halving the gap between a size that fits and one that does not, to a tenth of a unit.
    double low = minSize, high = size;
    // low is always a size that fitted. From 20 to 40 the gap falls below 0.1 after eight
    // halvings.
    while (high - low > 0.1) {
        const double middle = (low + high) / 2;
        if (Fits(cr, text, width, height, middle)) low = middle;
        else high = middle;
    }
    // The last size tried may have been one that did not fit.
    cairo_set_font_size(cr, low);
    return {low, true};
}

std::vector<TextLine> TextLayout::Lines(cairo_t* cr, const std::string& text, double maxWidth) {
    std::vector<TextLine> lines;
    std::string line;
    std::string spaces;
    for (const auto& token : Tokens(text)) {
        if (token.newline) {
            // An empty line is pushed as well, which keeps blank lines in the text.
            lines.push_back({line, Width(cr, line)});
            line.clear();
            spaces.clear();
            continue;
        }
        if (token.space) {
            // Spaces wait until a word follows on the same line, so those at a line's start, at
            // its end or at a wrap are dropped.
            spaces += token.text;
            continue;
        }
        const std::string candidate = line.empty() ? token.text : line + spaces + token.text;
        spaces.clear();
        if (Width(cr, candidate) <= maxWidth) {
            line = candidate;
        } else if (line.empty()) {
            BreakWord(cr, token.text, maxWidth, lines, line);
        } else {
            // With room for "aa bb" only, "aa bb cc" closes that line here and "cc" starts the
            // next.
            lines.push_back({line, Width(cr, line)});
            line.clear();
            if (Width(cr, token.text) <= maxWidth) line = token.text;
            else BreakWord(cr, token.text, maxWidth, lines, line);
        }
    }
    // Empty text still gives one empty line, while a line break at the very end adds none.
    if (!line.empty() || lines.empty()) lines.push_back({line, Width(cr, line)});
    return lines;
}

} // namespace engine::draw
