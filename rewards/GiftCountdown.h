#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <climits>
#include <cstdint>
#include <memory>

namespace engine::ui {
class Label;
}

namespace rewards {

class IDailyGiftManager;

// The time left until the next gift, rewritten whenever the whole second changes.
class GiftCountdown : public engine::Component {
public:
    engine::Ref<engine::ui::Label> m_text;

    void Inject(const engine::Container& container) override;

protected:
    void Update() override;

private:
    std::shared_ptr<IDailyGiftManager> giftManager;
    std::int64_t displayedSeconds = INT64_MIN;
};

} // namespace rewards
