#pragma once

#include "engine/core/Routine.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Shader.h"

#include <memory>

namespace painting {

// The handle of a paint or highlight animation slot of a canvas: a step
// sequence that its runner steps once per frame and that the painter can force
// to its end. It also keeps the parameter set the brushes draw with.
class CanvasAnimation : public engine::IStepSequence {
public:
    CanvasAnimation() = default;

    // Wraps a new routine; logs an error when the previous one has not finished.
    void StartAnimation(std::shared_ptr<engine::IStepSequence> animation);

    bool Step() override;
    // The brush routines cannot restart: fails with NotSupportedError.
    void Reset();
    const std::shared_ptr<engine::IStepSequence>& Current() const { return routine_; }

    bool IsFinished() const { return isFinished_; }
    void SetIsFinished(bool value) { isFinished_ = value; }
    // True while a wrapped routine has steps left, including one not stepped yet.
    bool HasPendingRoutine() const { return routine_ && !routineEnded_; }

    const std::shared_ptr<engine::gfx::Material>& Material() const { return material_; }
    void SetMaterial(std::shared_ptr<engine::gfx::Material> value) { material_ = std::move(value); }
    void SetShader(std::shared_ptr<const engine::gfx::Shader> shader);
    engine::gfx::Material& GetMaterial(std::shared_ptr<const engine::gfx::Shader> shader);

    // Drops the routine and the parameter set (the canvas is going away).
    void Clear();

private:
    std::shared_ptr<engine::IStepSequence> routine_;
    bool routineEnded_ = true;
    bool isFinished_ = true;
    std::shared_ptr<engine::gfx::Material> material_;
};

} // namespace painting
