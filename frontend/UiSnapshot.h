#pragma once

#include "engine/core/Math.h"
#include "engine/input/Key.h"

#include <string>
#include <vector>

namespace frontend {

// A button a click would reach now: its caption and where to click it.
struct UiButton {
    std::string caption;
    engine::Vec2 center;
    engine::Key key = engine::Key::None; // a key that does the same, when the button has one
    bool operator==(const UiButton&) const = default;
};

// What the player sees: the visible texts in draw order and the buttons that
// a click at their centre would reach (a button under a pop-up is not listed).
struct UiSnapshot {
    std::vector<std::string> texts;
    std::vector<UiButton> buttons;
    bool operator==(const UiSnapshot&) const = default;

    // Reads the screens of the running engine.
    static UiSnapshot Read();
};

} // namespace frontend
