#pragma once

#include "engine/core/Component.h"

#include <memory>

namespace painting {

class Canvas;

// The number-label layer of a canvas display; the coloring screen's labels derive from it.
class LabelLayerDisplay : public engine::Component {
public:
    virtual void Display(const std::shared_ptr<Canvas>& canvas) = 0;
};

} // namespace painting
