#pragma once

#include "engine/core/Object.h"
#include "monetisation/ToastPanel.h"

#include <string>

namespace engine {
class Node;
}

namespace monetisation {

// The toast variant with one of two decorations, chosen by the message type.
class DiaPanel : public ToastPanel {
public:
    static DiaPanel* Instance() { return instance.Get(); }

    // Scene data.
    engine::Ref<engine::Node> sign;
    engine::Ref<engine::Node> passlel;

    // `type` 0 shows `sign`, any other type `passlel`.
    void DisPlay(const std::string& text, float time, int type);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static inline engine::Ref<DiaPanel> instance;
};

} // namespace monetisation
