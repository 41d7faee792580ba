/*
 * Draws canvases and runs their brushes behind the IPainter interface. One painter can serve many
 * canvases, since what belongs to a canvas is passed in with each call and the members hold only
 * shared tools. The clock and the shaders are handed to the brushes during construction, which
 * makes the order of the private members matter.
 */
#pragma once

#include "engine/gfx/Device.h"
#include "engine/gfx/Image.h"
#include "engine/gfx/Material.h"
#include "painting/AnimatedBrush.h"
#include "painting/BatchBrush.h"
#include "painting/HighlightBrush.h"
#include "painting/IPainter.h"
#include "painting/PainterShaders.h"

#include <map>
#include <memory>
#include <utility>

namespace painting {

class Painter : public IPainter {
public:
    static const int ColorTex; // "_ColorTex"
    static const int PrevTex;  // "_PrevTex"
    static const int MainTex;  // "_MainTex"
    static const int Blend;    // "_Blend"

    // Brush routines run on the game time of `engine` (of the running engine
    // when none is given); Clock() can change it.
    explicit Painter(PainterShaders shaders, engine::gfx::Device& device = engine::gfx::Device::Default(), const engine::Engine* engine = nullptr);

    std::shared_ptr<Canvas> CreateCanvas(const CreateCanvasParameters& parameters) override;
    void Render(const std::shared_ptr<Canvas>& canvas, engine::gfx::Image& output) override;
    void Render(const std::shared_ptr<Canvas>& canvas, engine::gfx::Image& output, CanvasLayers layers) override;
    std::shared_ptr<engine::gfx::RenderTarget> Render(const std::shared_ptr<Canvas>& canvas, CanvasSize size, CanvasLayers layers) override;
    void FinishCanvas(const std::shared_ptr<Canvas>& canvas) override;
    std::shared_ptr<CanvasAnimation> PaintBlob(const std::shared_ptr<Canvas>& canvas, const engine::Color& blobColor, engine::Vec2 animationOrigin,
                                               float time) override;
    std::shared_ptr<CanvasAnimation> PaintAllBlobs(const std::shared_ptr<Canvas>& canvas, engine::Vec2 animationOrigin, float time) override;
    std::shared_ptr<CanvasAnimation> HighlightBlob(const std::shared_ptr<Canvas>& canvas, std::span<const engine::Color> blobColors,
                                                   float time) override;
    void FinishAnimation(CanvasAnimation& animation) override;
    void PaintBatch(const std::shared_ptr<Canvas>& canvas, std::span<const engine::Color> colors) override;
    void PaintCompleted(const std::shared_ptr<Canvas>& canvas) override;
    void ErasePaint(const std::shared_ptr<Canvas>& canvas) override;
    void ChangePage(const std::shared_ptr<Canvas>& canvas, std::shared_ptr<PageData> newPage) override;
    void FinishAllAnimations(const std::shared_ptr<Canvas>& canvas) override;

    // Const covers the pointer only, so a const painter still gives out a device that can be
    // changed.
    engine::gfx::Device& Device() const { return *device_; }
    // The clock and finish switch of the routines this painter's brushes
    // start (ForceFinish is set only while FinishAnimation runs).
    BrushClock& Clock() { return *clock_; }
    const BrushClock& Clock() const { return *clock_; }

private:
    // Not owned; the device must outlive the painter.
    engine::gfx::Device* device_;
    // Shared with every brush, which is how a ForceFinish set here reaches their routines. Keep it
    // and shaders_ declared before the brushes, which are built from them.
    std::shared_ptr<BrushClock> clock_;
    PainterShaders shaders_;
    AnimatedBrush animatedBrush;
    // The same class as animatedBrush, set apart by the shader it is given.
    AnimatedBrush animatedAllBrush;
    HighlightBrush highlightBrush;
    BatchBrush batchBrush;
    // Keyed by width and height. Entries are not removed while the painter lives, so memory grows
    // with each new size rendered.
    std::map<std::pair<int, int>, std::shared_ptr<engine::gfx::RenderTarget>> renderTextures;
    // Its colour is whatever the last fill left, so set it before each use.
    engine::gfx::Material backgroundMaterial;
    engine::gfx::Material lineMaterial;
    engine::gfx::Material colorMaterial;
    engine::gfx::Material maskMaterial;
    engine::gfx::Material tutorialMaterial;
    // A single white pixel, the source for passes that only fill.
    std::shared_ptr<engine::gfx::Image> white_;
};

} // namespace painting
