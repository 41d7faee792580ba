#include "monetisation/TipsPanel.h"

namespace monetisation {

void TipsPanel::Awake() {
    instance = engine::Ref<TipsPanel>(this);
    ToastPanel::Awake();
}

void TipsPanel::OnDestroy() {
    if (instance.RawUnchecked() == this) instance.Reset();
}

void TipsPanel::DisPlay(const std::string& text, float time) { Show(text, time, engine::tween::Ease::Linear); }

} // namespace monetisation
