#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "screens/Request.h"

#include <memory>
#include <string>

namespace screens {
class ScreenManager;
}

namespace engine::ui {
class Label;
}
namespace monetisation {
class IAdsSupplier;
}
namespace platform {
class IAdvertisingPackage;
}
namespace painting {
class PageData;
}

namespace monetisation {
class RegionalEdition;
}

namespace coloring {

class Book;
class ColoringController;
class ColoringRequest;
class WinSequence;

// The coloring screen around the controller: it loads the requested page and
// hands it over, reports start, win and give-up to the album and to analytics,
// and plays the adverts around coloring.
class ColoringScreenController : public engine::Component {
public:
    static constexpr const char* SCREEN_ID = "ColoringScreen";
    static constexpr const char* GIVE_UP_INTERSTITIAL = "ad_interstitial_afterColoringGiveUp";
    static constexpr const char* LOADING_TEXT = "Opening the page…";
    static constexpr const char* FAILED_TEXT = "This page could not be opened.";

    engine::Ref<ColoringController> m_controller;
    engine::Ref<WinSequence> m_winSequence;
    // Says that the page is on its way, or that it could not be opened.
    engine::Ref<engine::ui::Label> m_status;

    void Inject(const engine::Container& container) override;

    void OnRequest(screens::RequestPtr rq);
    void OnAfterHide();
    void OnBackClicked();
    bool IsLoading() const { return loading; }

protected:
    void Awake() override;

private:
    void OnPageLoaded(const std::shared_ptr<ColoringRequest>& forRequest, std::shared_ptr<painting::PageData> page);
    void OnWin();
    void OnWinEnded();
    void SetStatus(const std::string& text);
    std::string Tag() const;
    double Now() const;

    std::shared_ptr<Book> book;
    engine::Ref<monetisation::IAdsSupplier> adsSupplier;
    std::shared_ptr<platform::IAdvertisingPackage> analytics;
    std::shared_ptr<ColoringRequest> request;
    double startTime = 0;
    bool loading = false;
    std::shared_ptr<monetisation::RegionalEdition> regional;
    engine::SubscriptionBag subscriptions;
    std::shared_ptr<screens::ScreenManager> screenManager;
};

} // namespace coloring
