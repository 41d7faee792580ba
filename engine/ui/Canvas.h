#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/TextTable.h"

#include <memory>

namespace engine::ui {

// The root of a UI tree drawn over the screen. Layouts are authored at the
// reference resolution; the canvas scales them to the screen, matching its
// width, its height or a mix (MatchWidthOrHeight 0 = width, 1 = height).
// Canvases with a higher SortOrder are drawn later, so they lie on top.
class Canvas : public Component {
public:
    Vec2 ReferenceResolution() const { return referenceResolution_; }
    void SetReferenceResolution(Vec2 resolution);
    float MatchWidthOrHeight() const { return match_; }
    void SetMatchWidthOrHeight(float match) { match_ = Clamp01(match); }
    int SortOrder() const { return sortOrder_; }
    void SetSortOrder(int order);

    // The screen in pixels (from the input layer) and the factor from canvas units to pixels.
    Vec2 ScreenSize() const;
    float ScaleFactor() const;
    // The canvas rectangle's size in canvas units.
    Vec2 Size() const;

    // The language the labels under this canvas show (null: as written). Given
    // another table, every label under the canvas, shown or not, shows its text again in it.
    const std::shared_ptr<const TextTable>& Texts() const { return texts_; }
    void SetTexts(std::shared_ptr<const TextTable> texts);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Vec2 referenceResolution_{1080, 1920};
    float match_ = 0.5f;
    int sortOrder_ = 0;
    std::shared_ptr<const TextTable> texts_;
};

} // namespace engine::ui
