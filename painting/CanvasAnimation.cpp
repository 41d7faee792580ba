/*
 * Runs one replaceable routine behind a fixed handle and keeps the material its drawing uses.
 * StartAnimation installs a routine, Step forwards to it and records whether it has ended, and
 * Clear drops both routine and material.
 */
#include "painting/CanvasAnimation.h"

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "painting/BaseBrush.h"

#include <spdlog/logger.h>

namespace painting {

void CanvasAnimation::StartAnimation(std::shared_ptr<engine::IStepSequence> animation) {
    if (!isFinished_)
        engine::Log::Game().error("Started new animation on top of unfinished one. Call IPainter.FinishAnimation() before starting new animation.");
    routine_ = std::move(animation);
    // A null routine counts as ended at once.
    routineEnded_ = !routine_;
}

bool CanvasAnimation::Step() {
    // An ended routine is not stepped again, so extra calls just return false.
    if (!routine_ || routineEnded_) {
        isFinished_ = true;
        return false;
    }
    const bool more = routine_->Step();
    routineEnded_ = !more;
    isFinished_ = !more;
    return more;
}

void CanvasAnimation::Reset() {
    if (auto brush = std::dynamic_pointer_cast<BrushRoutine>(routine_)) brush->Reset();
    if (routine_) throw engine::NotSupportedError();
}

void CanvasAnimation::SetShader(std::shared_ptr<const engine::gfx::Shader> shader) {
    if (!material_) {
        material_ = std::make_shared<engine::gfx::Material>(std::move(shader));
    } else if (material_->GetShader() != shader) {
        // The material object stays the same, so others that share it see the new shader.
        material_->SetShader(std::move(shader));
    }
}

// The reference is good until Clear or SetMaterial replaces the material.
engine::gfx::Material& CanvasAnimation::GetMaterial(std::shared_ptr<const engine::gfx::Shader> shader) {
    SetShader(std::move(shader));
    return *material_;
}

void CanvasAnimation::Clear() {
    routine_.reset();
    routineEnded_ = true;
    isFinished_ = true;
    material_.reset();
}

} // namespace painting
