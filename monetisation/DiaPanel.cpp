#include "monetisation/DiaPanel.h"

#include "engine/core/Node.h"

namespace monetisation {

void DiaPanel::Awake() {
    instance = engine::Ref<DiaPanel>(this);
    ToastPanel::Awake();
}

void DiaPanel::OnDestroy() {
    if (instance.RawUnchecked() == this) instance.Reset();
}

void DiaPanel::DisPlay(const std::string& text, float time, int type) {
    if (auto* node = sign.Get()) node->SetActive(type == 0);
    if (auto* node = passlel.Get()) node->SetActive(type != 0);
    Show(text, time, engine::tween::Ease::InOutExpo);
}

} // namespace monetisation
