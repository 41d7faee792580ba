/*
 * Puts itself into the RegionalEdition's diaPanel slot on waking and takes itself out when
 * destroyed; a message picks the decoration first and then runs as an ordinary toast.
 */
#include "monetisation/DiaPanel.h"

#include "engine/di/Container.h"
#include "monetisation/RegionalEdition.h"

#include "engine/core/Node.h"

namespace monetisation {

void DiaPanel::Inject(const engine::Container& container) { regional = container.Resolve<RegionalEdition>(); }

void DiaPanel::Awake() {
    regional->diaPanel.Set(*this);
    ToastPanel::Awake();
}

void DiaPanel::OnDestroy() {
    // Still null if the panel is destroyed before it was injected.
    if (regional) regional->diaPanel.Release(*this);
}

void DiaPanel::DisPlay(const std::string& text, float time, int type) {
    if (auto* node = sign.Get()) node->SetActive(type == 0);
    if (auto* node = passlel.Get()) node->SetActive(type != 0);
    Show(text, time, engine::tween::Ease::InOutExpo);
}

} // namespace monetisation
