#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

#include <string>

namespace engine {
class Node;
}
namespace engine::ui {
class Label;
class UIGroup;
}

namespace monetisation {

// A short message that rises over the screen and fades out by itself. The
// panel's first child is the moving background; the group is found on the panel.
class ToastPanel : public engine::Component {
public:
    static constexpr const char* DEFAULT_TEXT = "广告未加载";
    static constexpr double HIDE_AFTER_SECONDS = 2.5;
    static constexpr float RISE = 580.0f;
    static constexpr float PANEL_HEIGHT = 30.0f;

    // Scene data.
    engine::Ref<engine::ui::Label> tips;

    engine::Ref<engine::ui::UIGroup> group;
    bool isShow = false;
    engine::Ref<engine::Node> bg;
    engine::Vec3 oriPos{};

    void Hide();

protected:
    void Awake() override;
    // Shows `text` (or the default text when empty); the background rises for `time` seconds.
    void Show(const std::string& text, float time, engine::tween::Ease backgroundEase);

private:
    void KillAnimations();

    engine::tween::Tween fade;
    engine::tween::Tween rise;
    engine::tween::Tween drop;
    engine::tween::Tween timedHide;
    // The panel's own resting place, taken when it is created.
    engine::Vec2 rest{};
};

} // namespace monetisation
