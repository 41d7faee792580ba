/*
 * Chains the hide and show animations of two screens through completion callbacks, one handler per
 * kind of transition. Each step goes through a helper that calls its completion directly when the
 * screen is gone, so a chain still reaches its end. Completions are wrapped so that a second call
 * does nothing, and the screens are settled with EndHide and EndShow once the animations of the
 * chain have reported back.
 */
#include "screens/TransitionHandlers.h"

#include <memory>

namespace screens {

namespace {
using Screen = TransitionHandlers::Screen;
using Callback = TransitionHandlers::Callback;

void Call(const Callback& callback) {
    if (callback) callback();
}
// A screen that is gone counts as done at once, so the transition still ends.
void ShowOrSkip(const Screen& screen, RequestPtr request, Callback done) {
    if (auto* s = screen.Get()) s->Show(std::move(request), std::move(done));
    else Call(done);
}
void HideOrSkip(const Screen& screen, Callback done) {
    if (auto* s = screen.Get()) s->Hide(std::move(done));
    else Call(done);
}
void EndShow(const Screen& screen) {
    if (auto* s = screen.Get()) s->EndShow();
}
void EndHide(const Screen& screen) {
    if (auto* s = screen.Get()) s->EndHide();
}
// Wraps a completion so that it runs at most once, whatever the screen does.
Callback Once(Callback callback) {
    // The flag is shared because copying a std::function copies its captures, and all copies must
    // see the same flag. It is set before the callback runs, so a repeated call from inside is
    // ignored too.
    auto done = std::make_shared<bool>(false);
    return [done, callback = std::move(callback)] {
        if (*done) return;
        *done = true;
        Call(callback);
    };
}
} // namespace

void TransitionHandlers::Simultaneous(Screen from, Screen to, RequestPtr request, Callback callback) {
    // Both completions count down one shared number: 2 becomes 1 on the first and 0 on the second,
    // which goes on. Without Once, a screen reporting twice would end the transition while the
    // other is still moving.
    auto pending = std::make_shared<int>(2);
    auto h = [pending, from, to, callback] {
        if (--*pending != 0) return;
        Call(callback);
        EndHide(from);
        EndShow(to);
    };
    HideOrSkip(from, Once(h));
    ShowOrSkip(to, std::move(request), Once(h));
}

void TransitionHandlers::HideThenShow(Screen from, Screen to, RequestPtr request, Callback callback) {
    HideOrSkip(from, Once([from, to, request, callback] {
                   // The request is copied here, since the captures of a non-mutable lambda are
                   // const.
                   ShowOrSkip(to, request, Once([from, to, callback] {
                                  EndHide(from);
                                  EndShow(to);
                                  Call(callback);
                              }));
               }));
}

void TransitionHandlers::ShowThenHide(Screen from, Screen to, RequestPtr request, Callback callback) {
    ShowOrSkip(to, std::move(request), Once([from, to, callback] {
                   HideOrSkip(from, Once([from, to, callback] {
                                  EndShow(to);
                                  EndHide(from);
                                  Call(callback);
                              }));
               }));
}

void TransitionHandlers::OnlyShow(Screen, Screen to, RequestPtr request, Callback callback) {
    ShowOrSkip(to, std::move(request), Once([to, callback] {
                   EndShow(to);
                   Call(callback);
               }));
}

void TransitionHandlers::OnlyHide(Screen from, Screen, RequestPtr, Callback callback) {
    HideOrSkip(from, Once([from, callback] {
                   EndHide(from);
                   Call(callback);
               }));
}

} // namespace screens
