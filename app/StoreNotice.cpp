/*
 * Watches the store's health every update and passes its notice to a toast.
 */
#include "app/StoreNotice.h"

#include "engine/di/Container.h"
#include "engine/store/StoreHealth.h"
#include "monetisation/TipsPanel.h"

namespace app {

void StoreNotice::Inject(const engine::Container& container) { health = container.TryResolve<engine::StoreHealth>(); }

void StoreNotice::Update() {
    if (!health || m_cover) return;
    auto* toast = m_toast.Get();
    if (!toast) return;
    // TakeNotice is called only once the cover and toast checks have passed, so no notice is taken
    // while it could not be shown.
    if (const auto notice = health->TakeNotice(); !notice.empty()) toast->DisPlay(notice, SHOW_SECONDS);
}

} // namespace app
