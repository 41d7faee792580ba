#pragma once

#include "engine/core/Math.h"
#include "engine/gfx/Device.h"
#include "engine/gfx/DeviceCapabilities.h"
#include "engine/gfx/RenderTarget.h"
#include "painting/CanvasAnimation.h"
#include "painting/CanvasLayers.h"
#include "painting/PageData.h"

#include <cstdint>
#include <memory>

namespace painting {

struct CanvasSize {
    int x = 0;
    int y = 0;
    constexpr bool operator==(const CanvasSize&) const = default;
};

// The paint state of one page on the graphics device. Created and released
// through the painter.
class Canvas {
public:
    // The format of every render target of the painting engine, chosen once per
    // process from the default device's capabilities.
    static engine::gfx::PixelFormat TextureFormat();
    // The first format of the preference list the device supports for
    // rendering, read-back, sampling and blending; PixelFormat::None if none.
    static engine::gfx::PixelFormat ChooseTextureFormat(const engine::gfx::DeviceCapabilities& capabilities);

    Canvas(std::shared_ptr<PageData> page, int width, int height, CanvasLayers layers,
           engine::gfx::Device& device = engine::gfx::Device::Default());
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    std::shared_ptr<PageData> Page;
    CanvasLayers Layers = CanvasLayers::None;
    engine::Color BackgroundColor = engine::Color::Clear();
    std::shared_ptr<engine::gfx::RenderTarget> ColorTexture;
    std::shared_ptr<engine::gfx::RenderTarget> HighlightTexture;
    std::shared_ptr<engine::gfx::RenderTarget> PrevHighlightTexture;
    std::shared_ptr<CanvasAnimation> ColorAnimation;
    std::shared_ptr<CanvasAnimation> HighlightAnimation;
    std::int32_t Version = 0;

    CanvasSize Size() const { return size_; }

    // Releases the targets and the animation slots; harmless when repeated.
    void Dispose();

private:
    CanvasSize size_;
};

} // namespace painting
