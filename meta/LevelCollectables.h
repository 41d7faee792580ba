#pragma once

#include "meta/StarFlags.h"

namespace meta {

// The stars collected on one level.
struct LevelCollectables {
    StarFlags StarsCollected = StarFlags::None;
    bool operator==(const LevelCollectables&) const = default;
};

} // namespace meta
