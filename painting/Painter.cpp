/*
 * Composes a canvas from its layers and changes the paint on it, either at once or through brush
 * animations that are stepped over time. The canvas carries its own state, such as the page, the
 * paint texture and the current animations, while the painter holds the materials, the brushes and
 * the render targets used for all canvases. The brushes share one clock, and FinishAnimation uses
 * it to drive an animation to its end within a single call. ErasePaint gives both a new canvas and
 * a changed page an empty paint layer.
 */
#include "painting/Painter.h"

#include "engine/gfx/ShaderProperty.h"

namespace painting {

using engine::gfx::ShaderProperty;

const int Painter::ColorTex = ShaderProperty::ID("_ColorTex");
const int Painter::PrevTex = ShaderProperty::ID("_PrevTex");
const int Painter::MainTex = ShaderProperty::ID("_MainTex");
const int Painter::Blend = ShaderProperty::ID("_Blend");

namespace {
// The fill colour of backgroundMaterial, set by both Render and ErasePaint before they draw with
// it.
const int COLOR = ShaderProperty::ID("_Color");

// Clears the clock's ForceFinish however FinishAnimation leaves.
struct ForceFinishScope {
    // The destructor writes false instead of restoring the earlier value, so these scopes must not
    // be nested on one clock.
    explicit ForceFinishScope(BrushClock& clock) : clock_(clock) { clock_.ForceFinish = true; }
    ~ForceFinishScope() { clock_.ForceFinish = false; }
    // A copy would clear the flag when it is destroyed, while the first scope still needs it.
    ForceFinishScope(const ForceFinishScope&) = delete;
    ForceFinishScope& operator=(const ForceFinishScope&) = delete;
    BrushClock& clock_;
};
} // namespace

// The brushes read shaders_ and clock_, not the parameters, because the shaders have been moved by
// then. This works because members are initialised in the order the header declares them, with
// those two ahead of the brushes.
Painter::Painter(PainterShaders shaders, engine::gfx::Device& device, const engine::Engine* engine)
    : device_(&device), clock_(std::make_shared<BrushClock>(engine)), shaders_(std::move(shaders)),
      animatedBrush(shaders_.AnimatedShader, device, clock_), animatedAllBrush(shaders_.AnimatedAllShader, device, clock_),
      highlightBrush(shaders_.HighlightMixShader, shaders_.HighlightCheckerboardShader, device, clock_),
      batchBrush(shaders_.BatchShader, device, clock_), backgroundMaterial(shaders_.BackgroundShader), lineMaterial(shaders_.LineShader),
      colorMaterial(shaders_.ColorShader), maskMaterial(shaders_.MaskShader), tutorialMaterial(shaders_.TutorialShader),
      white_(std::make_shared<engine::gfx::Image>(1, 1)) {
    white_->Fill(engine::Color::White());
}

std::shared_ptr<Canvas> Painter::CreateCanvas(const CreateCanvasParameters& parameters) {
    auto canvas = std::make_shared<Canvas>(parameters.Origin, parameters.Width, parameters.Height, parameters.Layers, *device_);
    if (parameters.BackgroundColor) canvas->BackgroundColor = *parameters.BackgroundColor;
    // Makes the paint layer transparent whatever the new texture held.
    ErasePaint(canvas);
    return canvas;
}

void Painter::Render(const std::shared_ptr<Canvas>& canvas, engine::gfx::Image& output) { Render(canvas, output, canvas->Layers); }

void Painter::Render(const std::shared_ptr<Canvas>& canvas, engine::gfx::Image& output, CanvasLayers layers) {
    const auto target = Render(canvas, canvas->Size(), layers);
    if (device_->Capabilities().copySupport & engine::gfx::COPY_RENDER_TARGET_TO_TEXTURE) {
        // The plain copy is kept for equal sizes; a differing output goes through ConvertTexture.
        if (output.Width() == target->Width() && output.Height() == target->Height()) {
            device_->CopyTexture(*target, output);
        } else {
            device_->ConvertTexture(*target, output);
        }
        return;
    }
    // ReadPixels is not told which target to read, so the target is made active first and released
    // again afterwards.
    device_->SetActiveTarget(target);
    device_->ReadPixels({0, 0, target->Width(), target->Height()}, output, 0, 0);
    output.Apply();
    device_->SetActiveTarget(nullptr);
}

// The result is the cached target for this size, not a fresh one: two canvases rendered at
// 1024x768 get the same object, and the second call draws over the first picture. Copy the pixels
// out before the next call with that size.
std::shared_ptr<engine::gfx::RenderTarget> Painter::Render(const std::shared_ptr<Canvas>& canvas, CanvasSize size, CanvasLayers layers) {
    // The lookup inserts an empty entry for a new size, and the reference lets the next line fill
    // it in place.
    auto& target = renderTextures[{size.x, size.y}];
    if (!target) target = device_->CreateRenderTarget(size.x, size.y, Canvas::TextureFormat());
    const auto& page = canvas->Page;
    // Grouped, the passes run band by band over the target.
    device_->BeginPassGroup(*target);
    // Drawn even when the background layer is off, then with a transparent colour, because a
    // reused target still holds its last picture.
    backgroundMaterial.SetColor(COLOR, HasLayer(layers, CanvasLayers::Background) ? canvas->BackgroundColor : engine::Color::Clear());
    device_->Blit(*white_, *target, backgroundMaterial);
    if (HasLayer(layers, CanvasLayers::HintHighlight) && page && canvas->HighlightAnimation && canvas->HighlightAnimation->Material())
        device_->Blit(*page->MainTexture(), *target, *canvas->HighlightAnimation->Material());
    if (HasLayer(layers, CanvasLayers::TutorialHighlight) && page && canvas->HighlightTexture) {
        tutorialMaterial.SetTexture(PrevTex, canvas->PrevHighlightTexture);
        tutorialMaterial.SetTexture(ColorTex, page->MainTexture());
        // The blend is taken from the highlight animation's material so that the hint fades in
        // step with it; without a material it is 0.
        const auto& mix = canvas->HighlightAnimation ? canvas->HighlightAnimation->Material() : nullptr;
        tutorialMaterial.SetFloat(Blend, mix ? mix->GetFloat(Blend) : 0.0f);
        device_->Blit(*canvas->HighlightTexture, *target, tutorialMaterial);
    }
    // From here the order decides what covers what: paint lies over both highlights, then the
    // mask, and the lines come last to stay visible on top.
    if (HasLayer(layers, CanvasLayers::Color) && canvas->ColorTexture) device_->Blit(*canvas->ColorTexture, *target, colorMaterial);
    if (HasLayer(layers, CanvasLayers::Mask) && page && page->MaskTexture()) device_->Blit(*page->MaskTexture(), *target, maskMaterial);
    if (HasLayer(layers, CanvasLayers::Lines) && page && page->LineTexture()) device_->Blit(*page->LineTexture(), *target, lineMaterial);
    device_->EndPassGroup();
    return target;
}

void Painter::FinishCanvas(const std::shared_ptr<Canvas>& canvas) { canvas->Dispose(); }

std::shared_ptr<CanvasAnimation> Painter::PaintBlob(const std::shared_ptr<Canvas>& canvas, const engine::Color& blobColor,
                                                    engine::Vec2 animationOrigin, float time) {
    return animatedBrush.Paint(canvas, blobColor, animationOrigin, time);
}

// No single region is meant, so Clear is passed as the colour; the brush has its own shader for
// this.
std::shared_ptr<CanvasAnimation> Painter::PaintAllBlobs(const std::shared_ptr<Canvas>& canvas, engine::Vec2 animationOrigin, float time) {
    return animatedAllBrush.Paint(canvas, engine::Color::Clear(), animationOrigin, time);
}

std::shared_ptr<CanvasAnimation> Painter::HighlightBlob(const std::shared_ptr<Canvas>& canvas, std::span<const engine::Color> blobColors,
                                                        float time) {
    return highlightBrush.Highlight(canvas, blobColors, time);
}

// Steps the animation in a loop without waiting for frames, so its routines must react to
// ForceFinish or the call would not return.
void Painter::FinishAnimation(CanvasAnimation& animation) {
    ForceFinishScope force(*clock_);
    // An animation started but not stepped yet is finished too, instead of being
    // left to draw its final state in a later frame.
    while (!animation.IsFinished() || animation.HasPendingRoutine()) animation.Step();
}

void Painter::PaintBatch(const std::shared_ptr<Canvas>& canvas, std::span<const engine::Color> colors) { batchBrush.Paint(*canvas, colors); }

// Needs a canvas with both a page and a paint texture, as neither is tested here.
void Painter::PaintCompleted(const std::shared_ptr<Canvas>& canvas) {
    device_->Blit(*canvas->Page->MainTexture(), *canvas->ColorTexture);
    ++canvas->Version;
}

// Shares backgroundMaterial with Render, which sets the colour again before its own fill. Version
// goes up even when there is no paint texture.
void Painter::ErasePaint(const std::shared_ptr<Canvas>& canvas) {
    backgroundMaterial.SetColor(COLOR, engine::Color::Clear());
    if (canvas->ColorTexture) device_->Blit(*white_, *canvas->ColorTexture, backgroundMaterial);
    ++canvas->Version;
}

// A null page can be set: Render then leaves out the layers that need one.
void Painter::ChangePage(const std::shared_ptr<Canvas>& canvas, std::shared_ptr<PageData> newPage) {
    canvas->Page = std::move(newPage);
    ErasePaint(canvas);
}

void Painter::FinishAllAnimations(const std::shared_ptr<Canvas>& canvas) {
    if (canvas->ColorAnimation) FinishAnimation(*canvas->ColorAnimation);
    if (canvas->HighlightAnimation) FinishAnimation(*canvas->HighlightAnimation);
}

} // namespace painting
