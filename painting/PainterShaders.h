#pragma once

#include "engine/gfx/Shader.h"

#include <memory>

namespace painting {

// The ten shaders the painter draws with, set in configuration.
struct PainterShaders {
    std::shared_ptr<const engine::gfx::Shader> BackgroundShader;
    std::shared_ptr<const engine::gfx::Shader> LineShader;
    std::shared_ptr<const engine::gfx::Shader> HighlightMixShader;
    std::shared_ptr<const engine::gfx::Shader> ColorShader;
    std::shared_ptr<const engine::gfx::Shader> MaskShader;
    std::shared_ptr<const engine::gfx::Shader> AnimatedShader;
    std::shared_ptr<const engine::gfx::Shader> AnimatedAllShader;
    std::shared_ptr<const engine::gfx::Shader> HighlightCheckerboardShader;
    std::shared_ptr<const engine::gfx::Shader> TutorialShader;
    std::shared_ptr<const engine::gfx::Shader> BatchShader;

    // The game's own shaders for every slot.
    static PainterShaders Default();
};

} // namespace painting
