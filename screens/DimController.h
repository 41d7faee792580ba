#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "screens/IDimScreen.h"

namespace engine::ui {
class Image;
}

namespace screens {

// The dim overlay of the persistent scene. Each image fades only when its
// count of callers reaches 1 (in) or 0 (out); every call, faded or not, ends
// by making the image block touches exactly when that call raised it.
class DimController : public engine::Component, public IDimScreen {
public:
    static constexpr float FADE_SECONDS = 0.25f;
    static constexpr float SHADOW_ALPHA = 0.5f;
    static constexpr float CURTAIN_ALPHA = 1.0f;

    engine::Ref<engine::ui::Image> m_shadow;
    engine::Ref<engine::ui::Image> m_curtain;

    using IDimScreen::Curtain;
    using IDimScreen::Shadow;
    void Shadow(bool active, Callback callback) override;
    void Curtain(bool active, Callback callback) override { Curtain(active, 0.0f, std::move(callback)); }
    void Curtain(bool active, float delay, Callback callback) override;
    engine::Routine ShadowWait(bool active) override;
    engine::Routine CurtainWait(bool active) override;

    int ShadowCount() const { return shadowCount; }
    int CurtainCount() const { return curtainCount; }

private:
    static void Dim(const engine::Ref<engine::ui::Image>& image, int count, bool active, float alpha, float delay, Callback callback);

    int shadowCount = 0;
    int curtainCount = 0;
};

} // namespace screens
