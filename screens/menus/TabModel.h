#pragma once

#include <functional>

namespace menus {

// What a start-screen tab does when clicked.
struct TabModel {
    std::function<void()> Callback;
};

} // namespace menus
