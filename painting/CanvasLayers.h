#pragma once

#include <cstdint>

namespace painting {

// The layers a canvas can hold and a render can draw.
enum class CanvasLayers : std::uint32_t {
    None = 0,
    Color = 1,
    Lines = 2,
    HintHighlight = 4,
    BlobNumbers = 8,
    Background = 16,
    Mask = 32,
    DebugBlobs = 64,
    TutorialHighlight = 128,
    PlaySetup = 159,
    PreviewSetup = 19,
};

constexpr CanvasLayers operator|(CanvasLayers a, CanvasLayers b) {
    return static_cast<CanvasLayers>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}
constexpr CanvasLayers operator&(CanvasLayers a, CanvasLayers b) {
    return static_cast<CanvasLayers>(static_cast<std::uint32_t>(a) & static_cast<std::uint32_t>(b));
}
// True when every layer of `layer` is in `set`.
constexpr bool HasLayer(CanvasLayers set, CanvasLayers layer) { return (set & layer) == layer; }

} // namespace painting
