#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Node;
}

namespace screens {

// Shows one of two contents: the default one from the start, or the alternative.
class ContentSwitcher : public engine::Component {
public:
    engine::Ref<engine::Node> m_defaultContent;
    engine::Ref<engine::Node> m_alternativeContent;

    void SetDefault() { Show(true); }
    void SetAlternative() { Show(false); }

protected:
    void Start() override { SetDefault(); }

private:
    void Show(bool showDefault);
};

} // namespace screens
