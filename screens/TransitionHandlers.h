#pragma once

#include "engine/core/Object.h"
#include "screens/IScreen.h"

#include <functional>

namespace screens {

// The five ways of going from one screen to another. `from` and `to` may be
// empty (or die during the transition); a missing screen's part is skipped.
// The caller's callback may be empty.
class TransitionHandlers {
public:
    using Screen = engine::Ref<IScreen>;
    using Callback = std::function<void()>;

    // Both animations at once; the callback runs before either screen is settled.
    static void Simultaneous(Screen from, Screen to, RequestPtr request, Callback callback);
    // The arriving screen shows after the leaving one has hidden; both settle at the end.
    static void HideThenShow(Screen from, Screen to, RequestPtr request, Callback callback);
    static void ShowThenHide(Screen from, Screen to, RequestPtr request, Callback callback);
    // The arriving screen shows over the one below, which is left alone.
    static void OnlyShow(Screen from, Screen to, RequestPtr request, Callback callback);
    // The leaving screen hides; the one below is not shown again.
    static void OnlyHide(Screen from, Screen to, RequestPtr request, Callback callback);
};

} // namespace screens
