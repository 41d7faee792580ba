/*
 * Sets the flag before raising the event, so a handler added during or after Resolve still runs.
 */
#include "screens/Request.h"

namespace screens {

void Request::Resolve() {
    isResolved = true;
    AfterResolved.Raise();
}

engine::Subscription Request::OnResolved(std::function<void()> handler) {
    if (!handler) return {};
    if (isResolved) handler();
    return AfterResolved.Subscribe(std::move(handler));
}

} // namespace screens
