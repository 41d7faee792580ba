#pragma once

#include "engine/core/Math.h"
#include "engine/gfx/Image.h"
#include "engine/gfx/RenderTarget.h"
#include "painting/Canvas.h"
#include "painting/CanvasAnimation.h"
#include "painting/CreateCanvasParameters.h"

#include <memory>
#include <span>

namespace painting {

// The only entry point of the painting engine: canvases, timed paint and
// highlight animations, instant repaints and renders of a canvas's layers.
class IPainter {
public:
    virtual ~IPainter() = default;

    virtual std::shared_ptr<Canvas> CreateCanvas(const CreateCanvasParameters& parameters) = 0;
    virtual void Render(const std::shared_ptr<Canvas>& canvas, engine::gfx::Image& output) = 0;
    virtual void Render(const std::shared_ptr<Canvas>& canvas, engine::gfx::Image& output, CanvasLayers layers) = 0;
    // The returned target is shared by all renders of that size.
    virtual std::shared_ptr<engine::gfx::RenderTarget> Render(const std::shared_ptr<Canvas>& canvas, CanvasSize size, CanvasLayers layers) = 0;
    virtual void FinishCanvas(const std::shared_ptr<Canvas>& canvas) = 0;
    // The returned animation advances when its caller steps it, once per frame.
    virtual std::shared_ptr<CanvasAnimation> PaintBlob(const std::shared_ptr<Canvas>& canvas, const engine::Color& blobColor,
                                                       engine::Vec2 animationOrigin, float time) = 0;
    virtual std::shared_ptr<CanvasAnimation> PaintAllBlobs(const std::shared_ptr<Canvas>& canvas, engine::Vec2 animationOrigin, float time) = 0;
    virtual std::shared_ptr<CanvasAnimation> HighlightBlob(const std::shared_ptr<Canvas>& canvas, std::span<const engine::Color> blobColors,
                                                           float time) = 0;
    virtual void FinishAnimation(CanvasAnimation& animation) = 0;
    virtual void PaintBatch(const std::shared_ptr<Canvas>& canvas, std::span<const engine::Color> colors) = 0;
    virtual void PaintCompleted(const std::shared_ptr<Canvas>& canvas) = 0;
    virtual void ErasePaint(const std::shared_ptr<Canvas>& canvas) = 0;
    virtual void ChangePage(const std::shared_ptr<Canvas>& canvas, std::shared_ptr<PageData> newPage) = 0;
    virtual void FinishAllAnimations(const std::shared_ptr<Canvas>& canvas) = 0;
};

} // namespace painting
