/*
 * Turns each scene call into one named event sent straight through the regional SDK, with at most
 * one text parameter. Injection must come first, since neither the SDK nor the edition is checked
 * before use.
 */
#include "monetisation/TjDataManager.h"

#include "engine/di/Container.h"
#include "monetisation/RegionalEdition.h"
#include "platform/IRegionalSdk.h"

namespace monetisation {

void TjDataManager::Inject(const engine::Container& container) {
    sdk = container.Resolve<platform::IRegionalSdk>();
    regional = container.Resolve<RegionalEdition>();
}

void TjDataManager::Awake() { regional->tjDataManager.Set(*this); }

void TjDataManager::OnDestroy() {
    // Release compares addresses, so an older manager destroyed late does not unregister the newer
    // one that replaced it.
    if (regional) regional->tjDataManager.Release(*this);
}

void TjDataManager::app_loading_show() { sdk->SendEvent("app_loading_show", {}); }
void TjDataManager::app_home_show() { sdk->SendEvent("app_home_show", {}); }
void TjDataManager::self_map(const std::string& map) { sdk->SendEvent("self_map", {{"map", map}}); }
void TjDataManager::self_button(const std::string& click) { sdk->SendEvent("self_button", {{"click", click}}); }
void TjDataManager::self_skin(const std::string& lel) { sdk->SendEvent("self_skin", {{"money", lel}}); }

} // namespace monetisation
