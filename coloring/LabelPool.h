#pragma once

#include <functional>
#include <vector>

namespace engine {
class Node;
}

namespace coloring {

class Label;

// Number labels made on demand and reused: a new page creates objects only when
// it has more regions than any page before.
class LabelPool {
public:
    using Template = std::function<Label&(engine::Node& parent)>;

    LabelPool(Template labelTemplate, engine::Node& parent);

    Label& Extract();
    // Hides every label in use and makes them all free again.
    void Reset();
    const std::vector<Label*>& ActiveLabels() const { return usedLabels; }
    std::size_t CreatedCount() const { return poolLabels.size() + usedLabels.size(); }

private:
    Template labelTemplate;
    engine::Node* parent;
    std::vector<Label*> poolLabels;
    std::vector<Label*> usedLabels;
};

} // namespace coloring
