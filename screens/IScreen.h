#pragma once

#include "engine/core/Event.h"
#include "screens/Request.h"
#include "screens/TransitionType.h"

#include <functional>
#include <string>

namespace screens {

// A full-screen view or pop-up, shown and hidden only through the screen
// manager. Show and Hide start the animation and call back once when it is
// over; the transition then settles the screen with EndShow or EndHide.
class IScreen {
public:
    virtual ~IScreen() = default;

    virtual engine::Event<>& PreShow() = 0;
    virtual engine::Event<>& PostShow() = 0;
    virtual engine::Event<>& PreHide() = 0;
    virtual engine::Event<>& PostHide() = 0;
    virtual const std::string& ID() const = 0;
    virtual bool IsShown() const = 0;
    virtual TransitionType PushTransition() const = 0;
    virtual TransitionType PopTransition() const = 0;
    virtual bool IsLoaded() const = 0;
    // `request` and `callback` may be empty.
    virtual void Show(RequestPtr request, std::function<void()> callback) = 0;
    virtual void EndShow() = 0;
    virtual void Hide(std::function<void()> callback) = 0;
    virtual void EndHide() = 0;
};

} // namespace screens
