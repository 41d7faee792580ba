/*
 * Writes m_threshold to the graphic's material once a frame and, on destruction, writes back the
 * value the field had on waking. The material is held weakly, so this component does not keep it
 * alive.
 */
#include "screens/MaskController.h"

#include "engine/core/Node.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/ShaderProperty.h"
#include "engine/ui/Graphic.h"

namespace screens {

int MaskController::MaskThreshold() {
    static const int id = engine::gfx::ShaderProperty::ID("_MaskValue");
    return id;
}

std::shared_ptr<engine::gfx::Material> MaskController::FetchMaterial() const {
    auto* graphic = GetNode().GetComponent<engine::ui::Graphic>();
    return graphic ? graphic->Material().As<engine::gfx::Material>() : nullptr;
}

void MaskController::Awake() {
    material = FetchMaterial();
    // Taken from the field, not read from the material, so this is the value the material is left
    // with.
    startingThreshold = m_threshold;
}

void MaskController::LateUpdate() {
    auto shared = material.lock();
    // Covers both a graphic that had no material on waking and a material released since.
    if (!shared) {
        shared = FetchMaterial();
        material = shared;
    }
    if (shared) shared->SetFloat(MaskThreshold(), m_threshold);
}

void MaskController::OnDestroy() {
    if (auto shared = material.lock()) shared->SetFloat(MaskThreshold(), startingThreshold);
}

} // namespace screens
