/*
 * Fills the label layer for a canvas with one pooled label per region, numbered by its palette
 * entry starting from 1. Display needs the pool that Awake creates, and frees the previous page's
 * labels before it places new ones.
 */
#include "coloring/LabelsUI.h"

#include "coloring/Label.h"
#include "engine/core/Node.h"
#include "engine/ui/RectTransform.h"
#include "painting/Canvas.h"
#include "painting/PageData.h"

#include <algorithm>
#include <cmath>

namespace coloring {

void LabelsUI::Awake() {
    pool = std::make_unique<LabelPool>(m_labelTemplate, GetNode());
}

float LabelsUI::RestingLayerSize() const {
    auto* rect = GetNode().GetComponent<engine::ui::RectTransform>();
    // A size of 0 makes Display skip the limit on the label's size.
    if (!rect) return 0;
    const auto size = rect->Size();
    return std::max(size.x, size.y);
}

void LabelsUI::Display(const std::shared_ptr<painting::Canvas>& canvas) {
    pool->Reset();
    // These pointers lead into the labels just freed, so they are dropped even when no new canvas
    // follows.
    viewModels.clear();
    if (!canvas || !canvas->Page) return;
    const float layer = RestingLayerSize();
    const auto& palette = canvas->Page->Palette();
    for (std::size_t i = 0; i < palette.size(); ++i) {
        const auto text = std::to_string(i + 1);
        for (const auto& blob : palette[i].Blobs()) {
            auto& label = pool->Extract();
            auto& model = label.ViewModel();
            model.SetText(text);
            model.SetPosition(blob.CenterPosition());
            const float remoteness = blob.CenterPositionRemoteness();
            // For a remoteness of 0.02 on a layer of 1000, the limit below is 1.414 * 0.02 * 1000
            // = 28.3, so a curve value of 40 is cut to 28.3.
            float size = m_sizeCurve.Empty() ? 0.0f : std::get<float>(m_sizeCurve.Evaluate(remoteness));
            // The square's half-diagonal stays within the circle of radius remoteness around the centre.
            if (layer > 0) size = std::min(size, std::sqrt(2.0f) * remoteness * layer);
            model.SetSize(std::max(0.0f, size));
            model.SetActive(true);
            viewModels.push_back(&model);
        }
    }
}

} // namespace coloring
