#pragma once

namespace meta {

// The running total of stars collected over all levels.
struct CollectablesSummary {
    int StarsCollected = 0;
    bool operator==(const CollectablesSummary&) const = default;
};

} // namespace meta
