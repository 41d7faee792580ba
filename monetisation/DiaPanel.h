#pragma once

#include "engine/core/Object.h"
#include "monetisation/ToastPanel.h"

#include <memory>
#include <string>

namespace engine {
class Node;
}

namespace monetisation {

class RegionalEdition;

// The toast variant with one of two decorations, chosen by the message type.
class DiaPanel : public ToastPanel {
public:
    // Scene data.
    engine::Ref<engine::Node> sign;
    engine::Ref<engine::Node> passlel;

    // `type` 0 shows `sign`, any other type `passlel`.
    void DisPlay(const std::string& text, float time, int type);

    void Inject(const engine::Container& container) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::shared_ptr<RegionalEdition> regional;
};

} // namespace monetisation
