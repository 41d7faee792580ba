#pragma once

#include "screens/Request.h"

#include <climits>
#include <functional>
#include <optional>

namespace album {

class LevelButton;

// One page popping in through the caller's own animation.
struct CustomPageAnimation {
    int PageIndex = 0;
    std::function<void(LevelButton&)> AnimationDelegate;
};

// A visit to the album: which unlocked pages shake, where the list scrolls to,
// and an optional page that pops in through the caller's animation.
class AlbumRequest : public screens::Request {
public:
    // Free unlocked pages, counted in book order, that do not shake; the default means none shakes.
    int ShakePagesAfter = INT_MAX;
    int FocusOnPage = 0;
    std::optional<CustomPageAnimation> CustomAnimation;
};

} // namespace album
