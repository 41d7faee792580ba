#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/tween/Sequence.h"

#include <memory>

namespace engine::ui {
class Image;
}

namespace rewards {

class IDailyGiftManager;

// The gift box: it waits quietly while the countdown runs, glows and bobs once
// the gift is ready, buzzes when tapped too early and bursts open when opened.
class GiftAnimation : public engine::Component {
public:
    engine::Ref<engine::Node> m_box;
    engine::Ref<engine::ui::Image> m_glow;
    float m_buzzDegrees = 12;
    float m_buzzTime = 0.4f;

    void Inject(const engine::Container& container) override;

    void Buzz();
    void StartUnboxing();
    bool IsReady() const { return ready; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnTimerComplete();
    void Ready(bool withTransition);
    void NotReady(bool withTransition);
    void StopLoops();
    void Bob();

    std::shared_ptr<IDailyGiftManager> giftManager;
    engine::Subscription timerCompleted;
    engine::tween::Sequence mainTrack;
    engine::tween::Sequence glowTrack;
    bool ready = false;
};

} // namespace rewards
