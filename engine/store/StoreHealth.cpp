#include "engine/store/StoreHealth.h"

#include <utility>

namespace engine {

void StoreHealth::Report(Problem problem) {
    if (problem == Problem::None) return;
    if (current_ == Problem::NotKept) return;
    const bool first = problem == Problem::NotKept ? !notKeptNoticed_ : !writeFailedNoticed_;
    current_ = problem;
    if (!first) return;
    (problem == Problem::NotKept ? notKeptNoticed_ : writeFailedNoticed_) = true;
    pendingNotice_ = problem == Problem::NotKept ? NOT_KEPT_TEXT : WRITE_FAILED_TEXT;
    reported_.Raise(problem);
}

void StoreHealth::Recovered() {
    if (current_ == Problem::WriteFailed) current_ = Problem::None;
}

std::string StoreHealth::TakeNotice() {
    return std::exchange(pendingNotice_, std::string());
}

} // namespace engine
