#pragma once

#include "engine/core/Component.h"

namespace app {

// Marks the main scene; it has no behaviour of its own.
class LoadMainScene : public engine::Component {};

} // namespace app
