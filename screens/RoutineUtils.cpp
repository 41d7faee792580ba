#include "screens/RoutineUtils.h"

#include <memory>

namespace screens {

namespace {
struct CallbackState {
    bool called = false;
    std::function<void()> resume;
};

std::function<void(std::function<void()>)> Starter(const std::shared_ptr<CallbackState>& state) {
    return [state](std::function<void()> done) {
        if (state->called) done();
        else state->resume = std::move(done);
    };
}

// The awaiter is a named local: a temporary one in the await expression is
// destroyed twice by the compiler.
engine::Routine WaitFor(std::shared_ptr<CallbackState> state) {
    const auto starter = Starter(state);
    engine::WaitForCallback wait(starter);
    co_await wait;
}
} // namespace

std::pair<engine::Routine, std::function<void()>> RoutineUtils::WaitForCallback() {
    auto state = std::make_shared<CallbackState>();
    std::function<void()> callback = [state] {
        if (state->called) return;
        state->called = true;
        auto resume = std::exchange(state->resume, nullptr);
        if (resume) resume();
    };
    return {WaitFor(state), std::move(callback)};
}

} // namespace screens
