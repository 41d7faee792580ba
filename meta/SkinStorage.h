#pragma once

#include "meta/ISkinStorage.h"

namespace meta {

// A skin storage asset; a fixed skin or one combined from choices per slot.
class SkinStorage : public ISkinStorage {};

} // namespace meta
