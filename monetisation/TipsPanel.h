#pragma once

#include "engine/core/Object.h"
#include "monetisation/ToastPanel.h"

#include <string>

namespace monetisation {

// The plain-text toast ("金币不足", "广告未加载").
class TipsPanel : public ToastPanel {
public:
    static TipsPanel* Instance() { return instance.Get(); }

    void DisPlay(const std::string& text, float time);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static inline engine::Ref<TipsPanel> instance;
};

} // namespace monetisation
