#pragma once

#include "story/Result.h"

namespace story {

// Takes over a won level: shows the win screen and what follows.
class IWinCaller {
public:
    virtual ~IWinCaller() = default;
    virtual void ShowWin(Result result) = 0;
};

} // namespace story
