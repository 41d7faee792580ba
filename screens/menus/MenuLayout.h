#pragma once

#include "engine/ui/Layout.h"

namespace menus {

// The menus lay themselves out with the shared UI layout helpers.
using MenuLayout = engine::ui::Layout;

} // namespace menus
