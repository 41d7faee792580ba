#pragma once

#include "screens/Request.h"
#include "playback/StoryMarkers.h"

namespace story {

// The visit of the revive screen: whom it revives, whether the revive is free,
// and the player's answer, written just before the request is resolved.
class ReviveRequest : public screens::Request {
public:
    ReviveActor Actor = ReviveActor::Zub;
    bool IsTrial = false;
    bool Revived = false;
};

} // namespace story
