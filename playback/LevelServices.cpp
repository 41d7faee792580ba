/*
 * Gathers the services a level needs into one struct, so level code can pass them around without
 * the container. Some are held as shared pointers and others as engine references, following the
 * resolve call used for each.
 */
#include "playback/LevelServices.h"

#include "engine/di/Container.h"
#include "monetisation/IAdsSupplier.h"
#include "platform/IAdvertisingPackage.h"
#include "platform/TorvaneGameConfig.h"
#include "progress/ILevelListener.h"
#include "progress/IStoreUserProgress.h"
#include "screens/IDimScreen.h"
#include "screens/ScreenManager.h"
#include "story/ILevelOwner.h"

namespace story {

LevelServices LevelServices::Resolve(const engine::Container& container) {
    LevelServices services;
    services.owner = container.Resolve<ILevelOwner>();
    services.listener = container.Resolve<app::ILevelListener>();
    services.dimmer = container.ResolveRef<screens::IDimScreen>();
    services.adsSupplier = container.ResolveRef<monetisation::IAdsSupplier>();
    services.userProgress = container.ResolveRef<app::IStoreUserProgress>();
    services.configuration = container.Resolve<platform::IAdvertisingPackage>();
    services.screens = container.Resolve<screens::ScreenManager>();
    return services;
}

// The null test must come first, because the right side dereferences the configuration. The
// setting is read on every call and not kept in the struct.
bool LevelServices::FreeRevives() const { return configuration && platform::TorvaneGameConfig::Read(*configuration).Rewardless(); }

} // namespace story
