#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <vector>

namespace engine::ui {
class RectTransform;
}

namespace regional {

class GuidManager;

// A second set of guide steps, shown over the screen's guide background (the
// first manager's two background holes). It starts hidden.
class GuidAkManager : public engine::Component {
public:
    std::vector<engine::Ref<engine::ui::RectTransform>> guid;
    engine::Ref<GuidManager> m_guidManager;

    void Display(int index);
    void Hide();

    bool IsShow() const { return isShow; }
    int CurrentIndex() const { return currentIndex; }

protected:
    void Start() override;

private:
    bool isShow = false;
    int currentIndex = -1;
};

} // namespace regional
