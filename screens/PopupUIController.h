#pragma once

#include "engine/core/Component.h"
#include "screens/Request.h"

namespace screens {

// A pop-up that closes on its back button and resolves its request once it is
// hidden. The scene binds OnRequest to the screen's Requested event and
// AfterHide to its PostHide.
class PopupUIController : public engine::Component {
public:
    void OnRequest(RequestPtr rq) { request = std::move(rq); }
    void OnBackClicked();
    void AfterHide();

    const RequestPtr& CurrentRequest() const { return request; }

private:
    RequestPtr request;
};

} // namespace screens
