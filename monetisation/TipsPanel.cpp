/*
 * Registers the toast with the game's edition and plays its text with an evenly paced rise;
 * injection must come before Awake, which uses the edition unchecked.
 */
#include "monetisation/TipsPanel.h"

#include "engine/di/Container.h"
#include "monetisation/RegionalEdition.h"

namespace monetisation {

void TipsPanel::Inject(const engine::Container& container) { regional = container.Resolve<RegionalEdition>(); }

void TipsPanel::Awake() {
    regional->tipsPanel.Set(*this);
    // The base records the resting place and the background that Show starts from.
    ToastPanel::Awake();
}

void TipsPanel::OnDestroy() {
    if (regional) regional->tipsPanel.Release(*this);
}

void TipsPanel::DisPlay(const std::string& text, float time) { Show(text, time, engine::tween::Ease::Linear); }

} // namespace monetisation
