#pragma once

#include "rewards/ReadonlyTimerHandle.h"

namespace rewards {

// One timer of a tracker, with the right to arm and cancel it.
class TimerHandle : public ReadonlyTimerHandle {
public:
    using ReadonlyTimerHandle::ReadonlyTimerHandle;

    void SetTimer(TimeSpan duration) const { Tracker->SetTimer(ID, duration); }
    void CancelTimer(bool complete) const { Tracker->CancelTimer(ID, complete); }
};

} // namespace rewards
