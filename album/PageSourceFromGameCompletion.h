#pragma once

#include "engine/core/Object.h"
#include "album/IPageSource.h"

#include <memory>

namespace app {
class IStoreUserProgress;
}
namespace coloring {
class Book;
}

namespace album {

// Every page unlocks once the game is completed; reward pages count as unlocked before.
class PageSourceFromGameCompletion : public IPageSource {
public:
    PageSourceFromGameCompletion(std::shared_ptr<const coloring::Book> book, engine::Ref<app::IStoreUserProgress> userProgress);

    bool IsUnlocked(app::PageID id) override;
    bool IsRewarded(app::PageID id) override;
    UnlockText GetUnlockText(app::PageID) override { return {}; }

private:
    std::shared_ptr<const coloring::Book> book;
    engine::Ref<app::IStoreUserProgress> userProgress;
};

} // namespace album
