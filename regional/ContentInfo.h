#pragma once

#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

namespace regional {

// A UI element lifted above the guide's dark layer, with where it came from.
struct ContentInfo {
    explicit ContentInfo(engine::ui::RectTransform& rect)
        : me(&rect), parent(rect.GetNode().Parent()), index(rect.GetNode().GetSiblingIndex()) {}

    engine::Ref<engine::ui::RectTransform> me;
    engine::Ref<engine::Node> parent;
    int index = 0;
};

} // namespace regional
