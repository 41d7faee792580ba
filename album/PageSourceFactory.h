#pragma once

#include "engine/core/Object.h"
#include "album/IPageSource.h"
#include "platform/AlbumUnlock.h"

#include <memory>

namespace app {
class IStoreUserProgress;
}
namespace coloring {
class Book;
}
namespace platform {
class IAdvertisingPackage;
}

namespace album {

// Builds the page source of an album from the configured unlock rule.
class PageSourceFactory {
public:
    static std::shared_ptr<IPageSource> MakePageSource(std::shared_ptr<const coloring::Book> book,
                                                       engine::Ref<app::IStoreUserProgress> userProgress,
                                                       platform::IAdvertisingPackage& package);
    // The rule the remote configuration names.
    static std::shared_ptr<IPageSource> MakeRealSource(std::shared_ptr<const coloring::Book> book,
                                                       engine::Ref<app::IStoreUserProgress> userProgress,
                                                       platform::IAdvertisingPackage& package);
    // A rule outside the four known ones is reported and the configuration's default rule is used.
    static std::shared_ptr<IPageSource> MakeRealSource(std::shared_ptr<const coloring::Book> book,
                                                       engine::Ref<app::IStoreUserProgress> userProgress, platform::AlbumUnlock rule);
    static std::shared_ptr<IPageSource> MakeSourceMemory(std::shared_ptr<IPageSource> pageSource,
                                                         engine::Ref<app::IStoreUserProgress> userProgress);
};

} // namespace album
