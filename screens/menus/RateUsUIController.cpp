/*
 * Runs the rating pop-up from show to submit. Each show starts a routine that holds the exit
 * button back, a star click records the rating and enables Submit, and submitting stores that the
 * player has rated before popping the screen. Closing pops it without storing anything.
 */
#include "screens/menus/RateUsUIController.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "screens/ScreenManager.h"
#include "engine/di/Container.h"
#include "platform/ILinkOpener.h"
#include "progress/IStoreUserProgress.h"

namespace menus {

void RateUsUIController::Inject(const engine::Container& container) {
    screenManager = container.Resolve<screens::ScreenManager>();
    links = container.TryResolve<platform::ILinkOpener>();
    userProgress = container.TryResolveRef<app::IStoreUserProgress>();
}

void RateUsUIController::OnBeforeShow() {
    // Two running delays would let the older one enable the exit too early.
    if (exitButtonRoutine.IsRunning()) StopRoutine(exitButtonRoutine);
    exitButtonRoutine = StartRoutine(DisableExitForAWhile());
}

void RateUsUIController::OnBeforeHide() {
    if (exitButtonRoutine.IsRunning()) StopRoutine(exitButtonRoutine);
}

engine::Routine RateUsUIController::DisableExitForAWhile() {
    if (auto* exit = m_exitButton.Get()) exit->SetInteractable(false);
    co_await engine::WaitSeconds(EXIT_DELAY_SECONDS);
    if (auto* exit = m_exitButton.Get()) exit->SetInteractable(true);
}

void RateUsUIController::OnStarClicked(int starNumber) {
    starsGiven = starNumber;
    for (std::size_t i = 0; i < m_stars.size(); ++i) {
        // With starNumber 3, indices 0 to 2 get the active sprite and 3 and 4 the inactive one.
        if (auto* star = m_stars[i].Get()) star->SetSprite(static_cast<int>(i) < starNumber ? m_activeSprite : m_inactiveSprite);
    }
    m_onSubmitAvailable.Raise();
    if (auto* submit = m_submitButton.Get()) submit->SetInteractable(true);
}

void RateUsUIController::OnSubmitClicked() {
    // Four or five stars lead to the store; a failed opening is logged, and the rating still
    // counts.
    if (starsGiven > 3) {
        const std::string link = GooglePlayLink();
        if (!links || !links->OpenLink(link)) engine::Log::Game().error("The store page did not open: {}", link);
    }
    if (auto* progress = userProgress.Get()) progress->RatedUs(true);
    screenManager->Pop();
}

void RateUsUIController::Close() { screenManager->Pop(); }

} // namespace menus
