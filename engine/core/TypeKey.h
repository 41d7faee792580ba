#pragma once

namespace engine {

// One address per type: a key for tables of things looked up by type (a
// node's components, an engine's host systems) that compares as a pointer,
// where a type_info would compare and hash its name.
template <class T>
const void* TypeKey() {
    static const char key = 0;
    return &key;
}

} // namespace engine
