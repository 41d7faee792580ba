#pragma once

#include "engine/core/Math.h"

#include <optional>
#include <vector>

namespace coloring {

// Finds the blob a sampled colour names, by the colour-identity rule (closer
// than the comparison tolerance, the lowest blob index winning), without
// walking every blob: the mask colours are kept sorted by their red channel and
// a lookup checks only those within the tolerance of the sample's red.
class BlobColorIndex {
public:
    BlobColorIndex() = default;
    explicit BlobColorIndex(const std::vector<engine::Color>& blobColors);

    std::optional<int> Find(const engine::Color& color) const;
    bool Empty() const { return byRed_.empty(); }

private:
    struct Entry {
        float red;
        int blobIndex;
        engine::Color color;
    };
    std::vector<Entry> byRed_;
};

} // namespace coloring
