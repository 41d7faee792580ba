#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <memory>
#include <vector>

namespace engine::ui {
class RectTransform;
}

namespace regional {

class GuideManager;

// The guide steps of a screen: each a rectangle over the control to press,
// shown one at a time (with a pointing finger) for scene buttons and events.
class GuidManager : public engine::Component {
public:
    std::vector<engine::Ref<engine::ui::RectTransform>> guid;
    engine::Ref<engine::Node> Finger;

    void Inject(const engine::Container& container) override;
    void SetGuideManager(std::shared_ptr<GuideManager> manager) { guideManager = std::move(manager); }

    void Display(int index);
    void GuidBg();
    void Hide();

    bool IsShow() const { return isShow; }
    int CurrentIndex() const { return currentIndex; }

private:
    std::shared_ptr<GuideManager> guideManager;
    bool isShow = false;
    int currentIndex = -1;
};

} // namespace regional
