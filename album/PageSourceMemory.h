#pragma once

#include "engine/core/Object.h"
#include "album/IPageSource.h"

#include <memory>

namespace app {
class IStoreUserProgress;
}

namespace album {

// Wraps a source and records every page the moment it is first seen unlocked
// (in the list of opened gifts), so that an unlock is never taken back, even
// when the configuration changes later.
class PageSourceMemory : public IPageSource {
public:
    // The record of pages ever shown unlocked.
    class Memory {
    public:
        explicit Memory(engine::Ref<app::IStoreUserProgress> userProgress_) : userProgress(std::move(userProgress_)) {}
        bool IsUnlocked(app::PageID id) const;
        void SetUnlocked(app::PageID id);

    private:
        engine::Ref<app::IStoreUserProgress> userProgress;
    };

    PageSourceMemory(std::shared_ptr<IPageSource> source, Memory memory);

    bool IsUnlocked(app::PageID id) override;
    bool IsRewarded(app::PageID id) override { return source->IsRewarded(id); }
    UnlockText GetUnlockText(app::PageID id) override { return source->GetUnlockText(id); }

private:
    std::shared_ptr<IPageSource> source;
    Memory memory;
};

} // namespace album
