#pragma once

namespace engine {
class Node;
}

namespace coloring {

class ColoringController;
class ColoringScreenController;
class CompletedScreen;

// What the coloring screen is made of, for the composition root and for tests.
struct ColoringScreenParts {
    ColoringScreenController* screen = nullptr;
    ColoringController* controller = nullptr;
};

// The screen trees of the coloring book on a 1080 x 1920 UI canvas. The trees
// wake when the builder returns, so the container must be installed first.
class ColoringScreenBuilder {
public:
    // The picture in its zoomable viewport, the number labels, the palette strip,
    // "Back", the hint button and the win paper.
    static ColoringScreenParts BuildColoringScreen(engine::Node& parent, int paletteButtons = 40);
    // A finished page that can be looked at, with "Back".
    static CompletedScreen& BuildCompletedScreen(engine::Node& parent);
};

} // namespace coloring
