#pragma once

#include "meta/StarFlags.h"
#include "screens/Request.h"

#include <memory>

namespace story {
class WinDance;
}

namespace story_ui {

// The visit of the win screen: how to celebrate and which stars the level holds.
class ContinueRequest : public screens::Request {
public:
    // May be empty: the screen then dances its default dance.
    std::shared_ptr<const story::WinDance> Dance;
    // Stars were collected during this play of the level.
    bool AnimateStars = false;
    meta::StarFlags Stars = meta::StarFlags::None;
    // Stars are switched on in this game.
    bool ShowStars = true;
};

} // namespace story_ui
