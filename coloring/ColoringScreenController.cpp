/*
 * Takes a page from request to return: it loads the page from the book, hands it to
 * ColoringController, passes win and give-up news to the request's callbacks, analytics and ads,
 * and gives the page back after the screen hides. The current request is shared by all steps and
 * also identifies which load is still wanted. It is kept after hiding, so a late page is turned
 * away by the active check as well.
 */
#include "coloring/ColoringScreenController.h"

#include "coloring/Book.h"
#include "coloring/ColoringController.h"
#include "coloring/ColoringRequest.h"
#include "coloring/WinSequence.h"
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/di/Container.h"
#include "engine/ui/Label.h"
#include "monetisation/IAdsSupplier.h"
#include "monetisation/RegionalEdition.h"
#include "platform/IAdvertisingPackage.h"
#include "screens/ScreenManager.h"

namespace coloring {

// The book, ads and analytics may be absent, so their uses check for null. The screen manager is
// required.
void ColoringScreenController::Inject(const engine::Container& container) {
    screenManager = container.Resolve<screens::ScreenManager>();
    book = container.TryResolve<Book>();
    adsSupplier = container.TryResolveRef<monetisation::IAdsSupplier>();
    analytics = container.TryResolve<platform::IAdvertisingPackage>();
    regional = monetisation::RegionalEdition::From(container);
}

// Handlers hold a Ref, so an event that outlives this component does nothing.
void ColoringScreenController::Awake() {
    engine::Ref<ColoringScreenController> self(this);
    if (auto* controller = m_controller.Get()) {
        subscriptions += controller->WinStarted.Subscribe([self] {
            if (auto* s = self.Get()) s->OnWin();
        });
        subscriptions += controller->WinEnded.Subscribe([self] {
            if (auto* s = self.Get()) s->OnWinEnded();
        });
    }
}

// Only differences are used. Counting starts at the request, so reported times include loading.
double ColoringScreenController::Now() const {
    return GetEngine().Time().GameSeconds();
}

std::string ColoringScreenController::Tag() const {
    return request ? request->Page().ToString() : std::string();
}

// Empty text also hides the label's node.
void ColoringScreenController::SetStatus(const std::string& text) {
    if (auto* status = m_status.Get()) {
        status->SetText(text);
        status->GetNode().SetActive(!text.empty());
    }
}

void ColoringScreenController::OnRequest(screens::RequestPtr rq) {
    // A request of another type gives null here, which also makes any load still under way
    // outdated.
    request = std::dynamic_pointer_cast<ColoringRequest>(rq);
    if (!request) {
        SetStatus("");
        return;
    }
    // Set before loading starts: a callback that runs inside LoadPageData would otherwise have its
    // result overwritten by the loading text.
    loading = true;
    SetStatus(LOADING_TEXT);
    engine::Ref<ColoringScreenController> self(this);
    auto forRequest = request;
    // The weak pointer keeps a pending load from extending the book's life.
    auto weakBook = std::weak_ptr<Book>(book);
    if (book) {
        book->LoadPageData(request->Page(), [self, forRequest, weakBook](std::shared_ptr<painting::PageData> page) {
            if (auto* s = self.Get()) {
                s->OnPageLoaded(forRequest, std::move(page));
            } else if (auto b = weakBook.lock(); b && page) {
                // The screen is gone: nobody holds the page.
                b->Return(page);
            }
        });
    } else {
        // Without a book the load counts as failed and takes the usual path to the failure text.
        OnPageLoaded(forRequest, nullptr);
    }
    if (auto* win = m_winSequence.Get()) win->SetEndPosition(request->PositionInAlbum());
    if (analytics) analytics->ExtraLevelStarted(Tag());
    startTime = Now();
}

// Requests are compared by pointer, not page. If B follows A, A's page is returned and B's loading
// text stays, even when both name the same page.
void ColoringScreenController::OnPageLoaded(const std::shared_ptr<ColoringRequest>& forRequest, std::shared_ptr<painting::PageData> page) {
    // A page that arrives after the player left, or for an earlier request, is given back at once.
    if (forRequest != request || !GetNode().ActiveInHierarchy()) {
        if (page && book) book->Return(page);
        return;
    }
    loading = false;
    if (!page) {
        SetStatus(FAILED_TEXT);
        return;
    }
    SetStatus("");
    if (auto* controller = m_controller.Get()) controller->SetPage(request->Page(), std::move(page));
}

// The callback gets the page while the controller still holds it; the return to the book comes
// only in OnAfterHide.
void ColoringScreenController::OnWin() {
    auto* controller = m_controller.Get();
    if (request && request->WinCallback() && controller) request->WinCallback()(controller->Page());
    if (analytics) analytics->ExtraLevelCompleted(Tag(), Now() - startTime);
}

void ColoringScreenController::OnWinEnded() {
    auto* controller = m_controller.Get();
    if (request && request->WinBumpCallback() && controller) request->WinBumpCallback()(controller->Page());
    regional->OpenPlaqueAds("activity_win");
}

// Page() is tested before IsCompleted(), which needs the tracker of a page that has been set up.
// Animations are finished before the canvas goes to the give-up callback, and that happens before
// Pop, because hiding clears the controller.
void ColoringScreenController::OnBackClicked() {
    auto* controller = m_controller.Get();
    // The win closes the screen by itself.
    if (controller && controller->Page() && controller->IsCompleted()) return;
    regional->OpenPlaqueAds("back");
    if (controller) controller->FinishAnimations();
    if (adsSupplier) adsSupplier->PlayInterstitial(GIVE_UP_INTERSTITIAL, {});
    if (request && request->GiveUpCallback() && controller && controller->Canvas()) request->GiveUpCallback()(controller->Canvas());
    screenManager->Pop();
    if (analytics && request) analytics->ExtraLevelFailed(Tag(), Now() - startTime);
}

// The page is returned before ClearState, while the controller can still name it. If the player
// left during loading there is none, and OnPageLoaded returns the late one.
void ColoringScreenController::OnAfterHide() {
    auto* controller = m_controller.Get();
    if (controller && book && controller->Page()) book->Return(controller->Page());
    if (controller) controller->ClearState();
    loading = false;
    SetStatus("");
}

} // namespace coloring
