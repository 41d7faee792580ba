#pragma once

#include "coloring/LabelPool.h"
#include "engine/timeline/AnimationCurve.h"
#include "painting/LabelLayerDisplay.h"

#include <memory>
#include <vector>

namespace coloring {

class LabelViewModel;

// The number labels of a displayed canvas: one per region, at the region's
// centre, sized from how far that centre lies from the region's border.
// A label is a square kept inside the circle that fits the region around its
// centre, so it never reaches past the region's border, at any zoom.
class LabelsUI : public painting::LabelLayerDisplay {
public:
    LabelPool::Template m_labelTemplate;
    // Remoteness of the centre (distance to the border over the page size) to label size.
    engine::timeline::AnimationCurve m_sizeCurve;

    void Display(const std::shared_ptr<painting::Canvas>& canvas) override;
    const std::vector<LabelViewModel*>& ViewModels() const { return viewModels; }
    const LabelPool* Pool() const { return pool.get(); }

protected:
    void Awake() override;
    // The size of the layer at rest, in its own units (the scale the labels are placed at is 1).
    virtual float RestingLayerSize() const;

    std::unique_ptr<LabelPool> pool;
    std::vector<LabelViewModel*> viewModels;
};

} // namespace coloring
