/*
 * Turns the configured unlock rule into the object that decides which album pages are open. The
 * rule is read from the package, picks one of three sources, and the result is wrapped in a memory
 * that keeps a page open once it was seen unlocked.
 */
#include "album/PageSourceFactory.h"

#include "album/PageSourceFromGameCompletion.h"
#include "album/PageSourceFromLevels.h"
#include "album/PageSourceFromNowhere.h"
#include "album/PageSourceMemory.h"
#include "engine/core/Log.h"
#include "platform/TorvaneGameConfig.h"

namespace album {

std::shared_ptr<IPageSource> PageSourceFactory::MakePageSource(std::shared_ptr<const coloring::Book> book,
                                                               engine::Ref<app::IStoreUserProgress> userProgress,
                                                               platform::IAdvertisingPackage& package) {
    // Both calls copy userProgress: arguments are evaluated in no fixed order, so a move in one
    // could empty it for the other.
    return MakeSourceMemory(MakeRealSource(std::move(book), userProgress, package), userProgress);
}

std::shared_ptr<IPageSource> PageSourceFactory::MakeRealSource(std::shared_ptr<const coloring::Book> book,
                                                               engine::Ref<app::IStoreUserProgress> userProgress,
                                                               platform::IAdvertisingPackage& package) {
    // Just the rule value goes on from here; the source never sees the package, so a changed
    // configuration needs a newly built source.
    return MakeRealSource(std::move(book), std::move(userProgress), platform::TorvaneGameConfig::Read(package).AlbumUnlock());
}

std::shared_ptr<IPageSource> PageSourceFactory::MakeRealSource(std::shared_ptr<const coloring::Book> book,
                                                               engine::Ref<app::IStoreUserProgress> userProgress,
                                                               platform::AlbumUnlock rule) {
    switch (rule) {
    case platform::AlbumUnlock::ByLevels:
        return std::make_shared<PageSourceFromLevels>(std::move(book), std::move(userProgress));
    case platform::AlbumUnlock::ByGameCompletion:
        return std::make_shared<PageSourceFromGameCompletion>(std::move(book), std::move(userProgress));
    // Both rules give a source that unlocks nothing; a page received as a gift still opens,
    // because the memory wrapped around the source looks in the list of opened gifts.
    case platform::AlbumUnlock::NotAvailable:
    case platform::AlbumUnlock::ByDailyGifts:
        return std::make_shared<PageSourceFromNowhere>(std::move(book));
    }
    // The album must open whatever the configuration says.
    const auto fallback = platform::TorvaneGameConfig{}.AlbumUnlock();
    engine::Log::Host().error("AlbumUnlock {} is not a known album unlock rule; the album unlocks by rule {} instead",
                              static_cast<int>(rule), static_cast<int>(fallback));
    // A second pass with the default rule; it ends there as long as that default is one of the
    // cases above.
    return MakeRealSource(std::move(book), std::move(userProgress), fallback);
}

std::shared_ptr<IPageSource> PageSourceFactory::MakeSourceMemory(std::shared_ptr<IPageSource> pageSource,
                                                                 engine::Ref<app::IStoreUserProgress> userProgress) {
    return std::make_shared<PageSourceMemory>(std::move(pageSource), PageSourceMemory::Memory(std::move(userProgress)));
}

} // namespace album
