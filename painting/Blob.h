/*
 * Holds the plain data of one region: its colour in the region map, its centre, its size and a
 * remoteness value. The setters store what they are given without checks, so callers answer for
 * sensible ranges.
 */
#pragma once

#include "engine/core/Math.h"

namespace painting {

// One paintable region of a page, named by its flat colour in the region map.
class Blob {
public:
    Blob() = default;
    // Size and remoteness may be left out and are then 0, as in a default-built region.
    Blob(engine::Color maskColor, engine::Vec2 centerPosition, float areaSize = 0, float centerPositionRemoteness = 0)
        : m_maskColor(maskColor), m_centerPosition(centerPosition), m_areaSize(areaSize), m_centerPositionRemoteness(centerPositionRemoteness) {}

    const engine::Color& MaskColor() const { return m_maskColor; }
    void SetMaskColor(const engine::Color& value) { m_maskColor = value; }
    // Normalized page coordinates, (0,0) bottom-left.
    engine::Vec2 CenterPosition() const { return m_centerPosition; }
    void SetCenterPosition(engine::Vec2 value) { m_centerPosition = value; }
    float AreaSize() const { return m_areaSize; }
    void SetAreaSize(float value) { m_areaSize = value; }
    float CenterPositionRemoteness() const { return m_centerPositionRemoteness; }
    void SetCenterPositionRemoteness(float value) { m_centerPositionRemoteness = value; }

private:
    // BlobGroup::BlobColors collects this value, so changing it changes which region a brush is
    // told to paint.
    engine::Color m_maskColor;
    engine::Vec2 m_centerPosition;
    float m_areaSize = 0;
    float m_centerPositionRemoteness = 0;
};

} // namespace painting
