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

// Pages unlock with story progress: a free page once its level is unlocked.
class PageSourceFromLevels : public IPageSource {
public:
    static constexpr const char* UNLOCK_TEXT = "关卡 {0}";

    PageSourceFromLevels(std::shared_ptr<const coloring::Book> book, engine::Ref<app::IStoreUserProgress> userProgress);

    bool IsUnlocked(app::PageID id) override;
    bool IsRewarded(app::PageID id) override;
    UnlockText GetUnlockText(app::PageID id) override;

private:
    std::shared_ptr<const coloring::Book> book;
    engine::Ref<app::IStoreUserProgress> userProgress;
};

} // namespace album
