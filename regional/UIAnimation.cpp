/*
 * Plays a timeline, pops a screen when it stops, and resolves the pending request from the pop's
 * callback. The callbacks hold a Ref, so they do nothing once the component is gone.
 */
#include "regional/UIAnimation.h"

#include "engine/timeline/TimelinePlayer.h"
#include "screens/ScreenManager.h"
#include "engine/di/Container.h"

namespace regional {

void UIAnimation::Inject(const engine::Container& container) { screenManager = container.Resolve<screens::ScreenManager>(); }

void UIAnimation::PlayAnimation() {
    auto* director = m_director.Get();
    if (!director) return;
    engine::Ref<UIAnimation> self(this);
    onStopped = director->Stopped.Subscribe([self](engine::timeline::TimelinePlayer&) {
        auto* me = self.Get();
        if (!me) return;
        me->onStopped.Reset();
        me->screenManager->Pop([self] {
            auto* after = self.Get();
            if (!after) return;
            // Cleared before resolving, so a request set during Resolve is not wiped.
            auto rq = std::move(after->request);
            after->request.reset();
            if (rq) rq->Resolve();
        });
    });
    director->Play();
}

} // namespace regional
