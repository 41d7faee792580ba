#pragma once

#include "engine/core/Object.h"

#include <memory>

namespace app {
class ILevelListener;
class IStoreUserProgress;
} // namespace app
namespace engine {
class Container;
}
namespace monetisation {
class IAdsSupplier;
}
namespace platform {
class IAdvertisingPackage;
}
namespace screens {
class IDimScreen;
class ScreenManager;
} // namespace screens

namespace story {

class ILevelOwner;

// The game services a level plays against, whichever way it is told (pages
// or timelines): resolved once from the level scene's container.
struct LevelServices {
    std::shared_ptr<ILevelOwner> owner;
    std::shared_ptr<app::ILevelListener> listener;
    engine::Ref<screens::IDimScreen> dimmer;
    engine::Ref<monetisation::IAdsSupplier> adsSupplier;
    engine::Ref<app::IStoreUserProgress> userProgress;
    std::shared_ptr<platform::IAdvertisingPackage> configuration;
    std::shared_ptr<screens::ScreenManager> screens;

    static LevelServices Resolve(const engine::Container& container);

    // A bad pick is revived without a rewarded advert when the remote
    // configuration says so (and never when there is no configuration).
    bool FreeRevives() const;
};

} // namespace story
