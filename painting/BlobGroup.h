/*
 * Ties one palette colour to its regions and can list the regions' map colours in the form
 * BatchBrush::Paint takes.
 */
#pragma once

#include "painting/Blob.h"

#include <vector>

namespace painting {

// One numbered colour of the palette and the regions painted with it.
class BlobGroup {
public:
    BlobGroup() = default;
    BlobGroup(engine::Color representingColor, std::vector<Blob> blobs) : m_representingColor(representingColor), m_blobs(std::move(blobs)) {}

    const engine::Color& RepresentingColor() const { return m_representingColor; }
    void SetRepresentingColor(const engine::Color& value) { m_representingColor = value; }
    const std::vector<Blob>& Blobs() const { return m_blobs; }
    // Edits made through this reference change the group itself.
    std::vector<Blob>& Blobs() { return m_blobs; }
    void SetBlobs(std::vector<Blob> value) { m_blobs = std::move(value); }

    // Builds a new list per call, in region order and with duplicates kept; later edits to the
    // regions do not reach it.
    std::vector<engine::Color> BlobColors() const {
        std::vector<engine::Color> colors;
        colors.reserve(m_blobs.size());
        for (const auto& b : m_blobs) colors.push_back(b.MaskColor());
        return colors;
    }

private:
    engine::Color m_representingColor;
    std::vector<Blob> m_blobs;
};

} // namespace painting
