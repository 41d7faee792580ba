#pragma once

#include "engine/core/Object.h"
#include "progress/PageID.h"
#include "rewards/DailyGiftsConfig.h"

#include <memory>
#include <random>
#include <vector>

namespace app {
class IStoreUserProgress;
}
namespace coloring {
class Book;
}

namespace rewards {

// Draws gifts among the free pages of the book that were not given yet.
class GiftGenerator {
public:
    GiftGenerator(std::shared_ptr<const coloring::Book> book, engine::Ref<app::IStoreUserProgress> userProgress,
                  std::shared_ptr<const DailyGiftsConfig> config);

    // Some free page is not gifted yet.
    bool CanGenerate() const;
    // The pages the n-th gift may be: the first MaxPage free pages of its entry, without those gifted.
    std::vector<app::PageID> Candidates(int index) const;
    // One of the candidates, uniformly at random; throws when there is none.
    app::PageID Generate(int index);

private:
    bool IsGifted(app::PageID id) const;

    std::shared_ptr<const coloring::Book> book;
    engine::Ref<app::IStoreUserProgress> userProgress;
    std::shared_ptr<const DailyGiftsConfig> config;
    std::mt19937 random{std::random_device{}()};
};

} // namespace rewards
