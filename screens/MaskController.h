#pragma once

#include "engine/core/Component.h"

#include <memory>

namespace engine::gfx {
class Material;
}

namespace screens {

// Feeds the threshold of the full-screen transition mask to the material of
// the graphic on its object. The scene's animations move m_threshold.
class MaskController : public engine::Component {
public:
    // The shader input the mask shader reads ("_MaskValue").
    static int MaskThreshold();

    float m_threshold = -0.01f;

    float StartingThreshold() const { return startingThreshold; }

protected:
    void Awake() override;
    // Late, so that a threshold the timelines set this frame is shown this frame.
    void LateUpdate() override;
    // The material is shared: the value would otherwise outlive the mask.
    void OnDestroy() override;

private:
    std::shared_ptr<engine::gfx::Material> FetchMaterial() const;

    std::weak_ptr<engine::gfx::Material> material;
    float startingThreshold = -0.01f;
};

} // namespace screens
