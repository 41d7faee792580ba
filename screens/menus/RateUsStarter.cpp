#include "screens/menus/RateUsStarter.h"

#include "engine/di/Container.h"
#include "platform/IAdvertisingPackage.h"
#include "screens/ScreenReference.h"

namespace menus {

void RateUsStarter::Inject(const engine::Container& container) { package = container.Resolve<platform::IAdvertisingPackage>(); }

void RateUsStarter::TryShowRateUs() {
    if (m_rateUsScreen && package->ShowCustomRatePopup(0)) m_rateUsScreen->Push();
}

} // namespace menus
