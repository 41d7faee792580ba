#pragma once

#include "engine/core/Component.h"
#include "engine/input/Key.h"

namespace engine::ui {

// Tells front-ends that the button on this object also answers a key (the
// digit keys of the choice buttons), so they can offer the key instead of a click.
class KeyHint : public Component {
public:
    explicit KeyHint(Key key = Key::None) : key(key) {}
    Key key;
};

} // namespace engine::ui
