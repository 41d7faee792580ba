#pragma once

#include "screens/Request.h"

namespace menus {

// Opens the album; pages unlocked after this many seen ones shake.
class AlbumRequest : public screens::Request {
public:
    int ShakePagesAfter = 2147483647;
};

} // namespace menus
