/*
 * Declares a toast that registers with the injected edition and leaves its animation to the base
 * class.
 */
#pragma once

#include "engine/core/Object.h"
#include "monetisation/ToastPanel.h"

#include <memory>
#include <string>

namespace monetisation {

class RegionalEdition;

// The plain-text toast ("金币不足", "广告未加载").
class TipsPanel : public ToastPanel {
public:
    // `time` is the length of the background's rise in seconds; the toast hides after
    // HIDE_AFTER_SECONDS whatever its value.
    void DisPlay(const std::string& text, float time);

    void Inject(const engine::Container& container) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::shared_ptr<RegionalEdition> regional;
};

} // namespace monetisation
