/*
 * Builds the standard set of shaders that a Painter can be constructed with. Each call makes new
 * objects, so a caller can replace single slots in its own set without touching another.
 */
#include "painting/PainterShaders.h"

#include "engine/gfx/FillShader.h"
#include "engine/gfx/OverShader.h"
#include "painting/CheckerboardShader.h"
#include "painting/FloodShader.h"
#include "painting/HighlightBlendShader.h"
#include "painting/RegionBatchShader.h"
#include "painting/TutorialHighlightShader.h"

namespace painting {

PainterShaders PainterShaders::Default() {
    PainterShaders s;
    s.BackgroundShader = std::make_shared<engine::gfx::FillShader>("Background");
    // The line, colour and mask layers use the same shader class, as separate objects with their
    // own names.
    s.LineShader = std::make_shared<engine::gfx::OverShader>("Line");
    s.HighlightMixShader = std::make_shared<HighlightBlendShader>("HighlightMix");
    s.ColorShader = std::make_shared<engine::gfx::OverShader>("Color");
    s.MaskShader = std::make_shared<engine::gfx::OverShader>("Mask");
    // The two flood shaders differ only in this flag and their name.
    s.AnimatedShader = std::make_shared<FloodShader>(false, "Animated");
    s.AnimatedAllShader = std::make_shared<FloodShader>(true, "AnimatedAll");
    s.HighlightCheckerboardShader = std::make_shared<CheckerboardShader>("HighlightCheckerboard");
    s.TutorialShader = std::make_shared<TutorialHighlightShader>("Tutorial");
    s.BatchShader = std::make_shared<RegionBatchShader>("Batch");
    return s;
}

} // namespace painting
