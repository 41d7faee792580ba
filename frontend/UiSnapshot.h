#pragma once

#include "engine/core/ActiveComponents.h"
#include "engine/core/Math.h"
#include "engine/ui/TextTable.h"
#include "engine/input/Key.h"

#include <string>
#include <vector>

namespace meta {
class StarComponent;
}

namespace frontend {

// A button a click would reach now: its caption and where to click it.
struct UiButton {
    std::string caption;  // in the game's language
    engine::Vec2 center;
    engine::Key key = engine::Key::None; // a key that does the same, when the button has one
    std::string source;   // the caption as the game writes it, whatever the language
    int star = 0;         // the number of a star in the story, 0 for a button
    bool operator==(const UiButton&) const = default;
};

// What the player sees: the visible texts in draw order and the buttons that
// a click at their centre would reach (a button under a pop-up is not listed).
struct UiSnapshot {
    std::vector<std::string> texts;
    std::vector<UiButton> buttons;
    bool operator==(const UiSnapshot&) const = default;

    // Reads the screens of the given engine; pictures and words come in the language of `texts`.
    static UiSnapshot Read(engine::Engine& engine, const engine::ui::TextTable& texts);
};

// Reads the screens again and again (a driver that watches the game frame
// after frame), keeping what only a change of the node trees can change.
class UiReader {
public:
    UiSnapshot Read(engine::Engine& engine, const engine::ui::TextTable& texts);

private:
    engine::ActiveComponents<meta::StarComponent> stars_;
};

} // namespace frontend
