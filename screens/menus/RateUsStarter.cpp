#include "screens/menus/RateUsStarter.h"

#include "engine/di/Container.h"
#include "platform/IAdvertisingPackage.h"
#include "screens/ScreenReference.h"
#include "screens/ScreenManager.h"

namespace menus {

void RateUsStarter::Inject(const engine::Container& container) {
    package = container.Resolve<platform::IAdvertisingPackage>();
    screenManager = container.Resolve<screens::ScreenManager>();
}

void RateUsStarter::TryShowRateUs() {
    if (m_rateUsScreen && package->ShowCustomRatePopup(0)) m_rateUsScreen->Push(*screenManager);
}

} // namespace menus
