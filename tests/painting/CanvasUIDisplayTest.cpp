/*
 * Builds a display with four child layers, shows one canvas on it and checks what each layer
 * received. The highlight and lines layers take their pictures from the page, the paint layer
 * takes the canvas's colour texture, and the label layer is handed the canvas itself. The layers
 * are wired by hand and must be set before Display is called.
 */
#include "PageFixture.h"

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "painting/CanvasUIDisplay.h"

using namespace painting;

namespace {
// Stands in for the label layer and keeps every canvas it is given, so the test can see that
// Display passed it on exactly once.
class RecordingLabels : public LabelLayerDisplay {
public:
    void Display(const std::shared_ptr<Canvas>& canvas) override { shown.push_back(canvas); }
    std::vector<std::shared_ptr<Canvas>> shown;
};
} // namespace

TEST_F(PageFixture, DisplayBindsTheCanvasToItsFourLayers) {
    engine::Engine engine;
    auto& root = engine.Scenes().PersistentScene().CreateNode("display");
    auto& display = root.AddComponent<CanvasUIDisplay>();
    auto& highlight = root.CreateChild("highlight").AddComponent<engine::ui::RawImage>();
    auto& labels = root.CreateChild("labels").AddComponent<RecordingLabels>();
    auto& paint = root.CreateChild("paint").AddComponent<engine::ui::RawImage>();
    auto& lines = root.CreateChild("lines").AddComponent<engine::ui::RawImage>();
    display.m_highlightLayer = highlight;
    display.m_labelLayer = labels;
    display.m_mainLayer = paint;
    display.m_linesLayer = lines;

    auto canvas = Play();
    const std::vector<engine::Color> first = {MaskColor(0)};
    painter.HighlightBlob(canvas, first, 1);
    display.Display(canvas);

    // The layer must share the animation's own material, so that later steps show without another
    // Display call.
    EXPECT_EQ(highlight.Material().As<engine::gfx::Material>(), canvas->HighlightAnimation->Material());
    EXPECT_EQ(highlight.Texture().As<engine::gfx::Texture>(), page->MainTexture());
    EXPECT_EQ(labels.shown, std::vector<std::shared_ptr<Canvas>>{canvas});
    EXPECT_EQ(paint.Texture().As<engine::gfx::Texture>(), canvas->ColorTexture);
    EXPECT_EQ(paint.Texture().Width(), W);
    EXPECT_EQ(lines.Texture().As<engine::gfx::Texture>(), page->LineTexture());
}
