/*
 * Tracks the store's current problem apart from the notices already given, so the state can come
 * and go while each kind of problem is announced once.
 */
#include "engine/store/StoreHealth.h"

#include <utility>

namespace engine {

void StoreHealth::Report(Problem problem) {
    if (problem == Problem::None) return;
    if (current_ == Problem::NotKept) return;
    bool& noticed = problem == Problem::NotKept ? notKeptNoticed_ : problem == Problem::WriteFailed ? writeFailedNoticed_ : damagedNoticed_;
    if (problem != Problem::Damaged) current_ = problem;
    // A second write failure after Recovered has set the state again above, but raises no event or
    // notice.
    if (noticed) return;
    noticed = true;
    pendingNotice_ = problem == Problem::NotKept ? NOT_KEPT_TEXT : problem == Problem::WriteFailed ? WRITE_FAILED_TEXT : DAMAGED_TEXT;
    reported_.Raise(problem);
}

void StoreHealth::Recovered() {
    if (current_ == Problem::WriteFailed) current_ = Problem::None;
}

std::string StoreHealth::TakeNotice() {
    return std::exchange(pendingNotice_, std::string());
}

} // namespace engine
