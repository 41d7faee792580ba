#pragma once

#include "engine/core/Component.h"
#include "screens/Request.h"

#include <memory>

namespace screens {

class ScreenManager;

// A pop-up that closes on its back button and resolves its request once it is
// hidden. The scene binds OnRequest to the screen's Requested event and
// AfterHide to its PostHide.
class PopupUIController : public engine::Component {
public:
    void Inject(const engine::Container& container) override;
    void OnRequest(RequestPtr rq) { request = std::move(rq); }
    void OnBackClicked();
    void AfterHide();

    const RequestPtr& CurrentRequest() const { return request; }

private:
    RequestPtr request;
    std::shared_ptr<ScreenManager> screenManager;
};

} // namespace screens
