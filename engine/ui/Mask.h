#pragma once

#include "engine/core/Component.h"
#include "engine/ui/ITouchFilter.h"

namespace engine::ui {

// Clips everything below its node to the node's rectangle, when drawn and when
// touched: a clipped-away part of a child can be neither seen nor hit. The
// node's own graphic, if any, is drawn unclipped unless ShowGraphic is off.
class Mask : public Component, public ITouchFilter {
public:
    bool ShowGraphic() const { return showGraphic_; }
    void SetShowGraphic(bool value) { showGraphic_ = value; }

    bool IsTouchValid(Vec2 screenPoint) const override;

private:
    bool showGraphic_ = true;
};

} // namespace engine::ui
