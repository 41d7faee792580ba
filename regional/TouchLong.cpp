/*
 * Counts rapid clicks on the button and opens the SDK's debug dialog from the next Update. OnClick
 * only raises isShowDebug; Update lowers it before the call, so one series opens one dialog.
 */
#include "regional/TouchLong.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/di/Container.h"
#include "engine/ui/Button.h"
#include "platform/IRegionalSdk.h"

namespace regional {

void TouchLong::Inject(const engine::Container& container) { sdk = container.Resolve<platform::IRegionalSdk>(); }

void TouchLong::Awake() {
    if (auto* button = GetNode().GetComponent<engine::ui::Button>()) subscriptions += button->Clicked.Subscribe([this] { OnClick(); });
}

void TouchLong::OnClick() {
    const auto now = GetEngine().WallClock().UtcNow();
    // A gap of exactly one second still counts as quick.
    const bool quick = hasClicked && now - lastClickTime <= std::chrono::seconds(1);
    hasClicked = true;
    lastClickTime = now;
    if (!quick) {
        click = 0;
        return;
    }
    // The first click leaves the count at 0 and the eighth makes it 7, so the ninth reaches 8.
    if (click + 1 >= CLICKS_BEFORE_DEBUG) {
        click = 0;
        isShowDebug = true;
    } else {
        ++click;
    }
}

void TouchLong::Update() {
    if (!isShowDebug) return;
    isShowDebug = false;
    click = 0;
    engine::Log::Game().info("screenDebugDialog ====  ");
    sdk->CallNativeActivity(DEBUG_FUNCTION);
}

} // namespace regional
