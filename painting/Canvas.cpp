/*
 * Creates and releases the render targets of a canvas and picks their pixel format. The
 * constructor allocates targets according to the requested layers, in the format that
 * TextureFormat settles on first use. Dispose undoes this: it drops the page, releases the targets
 * and empties both animation slots.
 */
#include "painting/Canvas.h"

#include <array>

namespace painting {

using engine::gfx::PixelFormat;

PixelFormat Canvas::ChooseTextureFormat(const engine::gfx::DeviceCapabilities& capabilities) {
    // The order decides: a device that supports both R8G8B8A8_UNorm and B8G8R8A8_UNorm gets the
    // former, because it stands earlier.
    static constexpr std::array<PixelFormat, 18> preference = {
        PixelFormat::R32G32B32A32_SFloat, PixelFormat::R32G32B32A32_UInt, PixelFormat::R32G32B32A32_SInt, PixelFormat::R16G16B16A16_SNorm,
        PixelFormat::R16G16B16A16_UNorm,  PixelFormat::R16G16B16A16_SFloat, PixelFormat::R8G8B8A8_UNorm,  PixelFormat::R8G8B8A8_SRGB,
        PixelFormat::R8G8B8A8_UInt,       PixelFormat::R8G8B8A8_SInt,       PixelFormat::B8G8R8A8_SInt,   PixelFormat::B8G8R8A8_SNorm,
        PixelFormat::B8G8R8A8_SRGB,       PixelFormat::B8G8R8A8_UInt,       PixelFormat::B8G8R8A8_UNorm,  PixelFormat::R8G8B8_SInt,
        PixelFormat::R8G8B8_UInt,         PixelFormat::R8G8B8_UNorm,
    };
    // One format must offer all four usages together; a partial match is passed over.
    constexpr std::uint32_t all = engine::gfx::FORMAT_USAGE_RENDER | engine::gfx::FORMAT_USAGE_READ_PIXELS | engine::gfx::FORMAT_USAGE_SAMPLE |
                                  engine::gfx::FORMAT_USAGE_BLEND;
    for (PixelFormat f : preference) {
        if (capabilities.Supports(f, all)) return f;
    }
    return PixelFormat::None;
}

PixelFormat Canvas::TextureFormat() {
    // A function-local static, so the choice is made on the first call and kept for later ones.
    static const PixelFormat format = ChooseTextureFormat(engine::gfx::Device::Default().Capabilities());
    return format;
}

Canvas::Canvas(std::shared_ptr<PageData> page, int width, int height, CanvasLayers layers, engine::gfx::Device& device)
    : Page(std::move(page)), Layers(layers), ColorAnimation(std::make_shared<CanvasAnimation>()),
      HighlightAnimation(std::make_shared<CanvasAnimation>()), size_{width, height} {
    // Targets of layers not asked for stay null. PlaySetup (159) contains 1 and 4 and so gets all
    // three targets; PreviewSetup (19 = 16 + 2 + 1) gets the colour target alone.
    if (HasLayer(layers, CanvasLayers::Color)) ColorTexture = device.CreateRenderTarget(width, height, TextureFormat());
    if (HasLayer(layers, CanvasLayers::HintHighlight)) {
        HighlightTexture = device.CreateRenderTarget(width, height, TextureFormat());
        PrevHighlightTexture = device.CreateRenderTarget(width, height, TextureFormat());
    }
}

void Canvas::Dispose() {
    Page.reset();
    Layers = CanvasLayers::None;
    for (auto* target : {&ColorTexture, &HighlightTexture, &PrevHighlightTexture}) {
        // Released explicitly, because other holders of the shared pointer may keep the object
        // alive after the reset.
        if (*target) (*target)->Release();
        target->reset();
    }
    // Clearing the slots drops any running routine, so its callback never draws
    // into the released targets.
    if (ColorAnimation) ColorAnimation->Clear();
    // Cleared before the pointer is dropped, as a runner may still hold the slot and step it; it
    // then finds no routine.
    if (HighlightAnimation) HighlightAnimation->Clear();
    ColorAnimation.reset();
    HighlightAnimation.reset();
}

} // namespace painting
