/*
 * Joins the authored page list with the baked pages to make the shipped book. One pass over the
 * entries settles which pages are rewards, since the number of free pages must be known before
 * unlock levels can be spread. A second pass checks each name, works out its unlock level and
 * counts its regions from the baked header. The pages must therefore be baked before Build is
 * called, and StoryLevelCount can supply its level count.
 */
#include "tools/page_baker/BookBuilder.h"

#include "engine/assets/JsonDocument.h"
#include "engine/core/Errors.h"
#include "painting/PageFile.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <set>

namespace page_baker {

int BookBuilder::StoryLevelCount(const std::filesystem::path& storyFolder) {
    const auto catalogue = engine::JsonDocument::Load(storyFolder / "catalogue.json");
    int longest = 0;
    for (const auto& entry : catalogue->Root()["sequences"].Items()) {
        const auto sequence = engine::JsonDocument::Load(storyFolder / entry.AsString());
        // Story lines are compared, not added up: lines of 12 and 20 levels give 20.
        longest = std::max(longest, static_cast<int>(sequence->Root()["levels"].Items().size()));
    }
    // Stops here, as a count of 0 would leave no valid unlock level.
    if (longest == 0) catalogue->Root()["sequences"].Fail("no story line has levels");
    return longest;
}

std::string BookBuilder::Build(const std::filesystem::path& authoredBook, const std::filesystem::path& pagesFolder, int storyLevels) {
    const auto doc = engine::JsonDocument::Load(authoredBook);
    const auto root = doc->Root();
    root.AllowOnly({"comment", "pages"});
    const auto entries = root["pages"].Items();
    if (entries.empty()) root["pages"].Fail("the book has no page");

    // Reward pages: every fifth, unless the author says otherwise.
    std::vector<bool> rewarded;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        entries[i].AllowOnly({"asset", "unlockLevel", "rewarded"});
        // Indices count from 0, so 4, 9, 14 are the fifth, tenth and fifteenth entries. The
        // position counts all entries, also those whose reward flag the author set.
        rewarded.push_back(entries[i].Bool("rewarded", i % 5 == 4));
    }
    const auto freeCount = static_cast<int>(std::count(rewarded.begin(), rewarded.end(), false));

    nlohmann::ordered_json out;
    auto& pages = out["pages"] = nlohmann::ordered_json::array();
    std::set<std::string> seen;
    // Position among the free pages alone. With 8 free pages and 20 levels, the integer division
    // gives 0, 2, 5, 7, 10, 12, 15 and 17; the index stays below the free count, so the last one
    // stays below the level count.
    int freeIndex = 0;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const auto& entry = entries[i];
        const std::string asset = entry.String("asset");
        // The name becomes a folder under the pages folder, so separators and dots are refused.
        if (asset.empty() || asset.find_first_of("/\\.") != std::string::npos) entry["asset"].Fail("expected a page name without path");
        if (!seen.insert(asset).second) entry["asset"].Fail("page \"" + asset + "\" is listed twice");
        // Free pages unlock evenly over the levels, the first ones at once.
        int unlock = rewarded[i] ? 0 : freeIndex * storyLevels / std::max(1, freeCount);
        // An authored level wins over the computed one, for reward pages too, but must be a level
        // the story has.
        if (auto given = entry.Find("unlockLevel")) {
            unlock = given->AsInt();
            if (unlock < 0 || unlock >= storyLevels)
                given->Fail("expected a level from 0 to " + std::to_string(storyLevels - 1) + ", the story levels");
        }
        // Advances also when the author gave the level, so an override does not shift the levels
        // of the other free pages.
        if (!rewarded[i]) ++freeIndex;
        const auto header = painting::PageFile::ReadHeader(pagesFolder / asset / "page.json");
        int blobs = 0;
        for (const auto& g : header.palette) blobs += static_cast<int>(g.Blobs().size());
        nlohmann::ordered_json page;
        page["asset"] = asset;
        page["blobCount"] = blobs;
        page["unlockLevel"] = unlock;
        page["rewarded"] = static_cast<bool>(rewarded[i]);
        pages.push_back(std::move(page));
    }
    return out.dump(1) + "\n";
}

} // namespace page_baker
