#pragma once

#include "engine/core/Routine.h"

#include <functional>
#include <utility>

namespace screens {

// Turns a callback into something a routine can wait for.
class RoutineUtils {
public:
    // The routine ends at its first resumption after the callback has been
    // called, also when the call came before the routine was awaited. Calling
    // the callback again does nothing.
    static std::pair<engine::Routine, std::function<void()>> WaitForCallback();

    // The same for a callback that takes one argument, which is ignored.
    template <class T>
    static std::pair<engine::Routine, std::function<void(T)>> WaitForCallback() {
        auto [routine, callback] = WaitForCallback();
        return {std::move(routine), [callback = std::move(callback)](T) { callback(); }};
    }
};

} // namespace screens
