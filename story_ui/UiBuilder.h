#pragma once

#include "engine/ui/Layout.h"

namespace story_ui {

// The story screens lay themselves out with the shared UI layout helpers.
using UiBuilder = engine::ui::Layout;

} // namespace story_ui
