/*
 * Hands out labels from a free list, calling the template only when that list is empty; Reset
 * hides the used ones and frees them.
 */
#include "coloring/LabelPool.h"

#include "coloring/Label.h"

namespace coloring {

LabelPool::LabelPool(Template labelTemplate_, engine::Node& parent_) : labelTemplate(std::move(labelTemplate_)), parent(&parent_) {
    // Only a starting capacity; both lists can grow past 32.
    poolLabels.reserve(32);
    usedLabels.reserve(32);
}

Label& LabelPool::Extract() {
    Label* label = nullptr;
    if (poolLabels.empty()) {
        label = &labelTemplate(*parent);
    } else {
        label = poolLabels.back();
        poolLabels.pop_back();
    }
    usedLabels.push_back(label);
    return *label;
}

void LabelPool::Reset() {
    for (auto* label : usedLabels) {
        label->Hide();
        poolLabels.push_back(label);
    }
    usedLabels.clear();
}

} // namespace coloring
