/*
 * Plays the win animation as one timed routine. Animate stores the canvas and callback, erases the
 * paint and starts Play, which waits, starts the flood, waits again, flies the paper and calls
 * End. End puts the paper back, releases the canvas that IsPlaying tests, and runs the callback
 * last.
 */
#include "coloring/WinSequence.h"

#include "coloring/PaperTextureSwapper.h"
#include "engine/core/Node.h"
#include "engine/di/Container.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "painting/CanvasAnimation.h"
#include "painting/IPainter.h"

namespace coloring {

void WinSequence::Inject(const engine::Container& container) {
    painter = container.Resolve<painting::IPainter>();
}

// With a null canvas the routine still runs through to the callback, but there is no flood and
// IsPlaying stays false.
void WinSequence::Animate(std::shared_ptr<painting::Canvas> target, std::function<void()> callback_) {
    canvas = std::move(target);
    callback = std::move(callback_);
    if (auto* swapper = m_textureSwapper.Get()) swapper->SwapPaper(canvas);
    if (canvas) painter->ErasePaint(canvas);
    StartRoutine(Play());
}

void WinSequence::StartFlood() {
    if (!canvas) return;
    auto flood = painter->PaintAllBlobs(canvas, {0.5f, 0.5f}, m_floodTime);
    auto step = [](std::shared_ptr<painting::CanvasAnimation> a) -> engine::Routine { co_await engine::StepEachFrame(std::move(a)); };
    // The flood steps in its own routine, so Play keeps time with its own waits. The handle lets
    // End stop it.
    floodRunner = StartRoutine(step(std::move(flood)));
}

engine::Routine WinSequence::Play() {
    using engine::tween::Tweens;
    auto* paper = m_paper.Get();
    if (paper) {
        // Remembered before the flight moves and shrinks the paper, so that End can restore both.
        restPosition = paper->WorldPosition();
        restScale = paper->LocalScale();
        paper->GetNode().SetActive(true);
    }
    co_await engine::WaitSeconds(m_revealDelay);
    StartFlood();
    // Counted from the start of the flood: 1.0 + 0.6 = 1.6 seconds by default.
    co_await engine::WaitSeconds(m_floodTime + m_holdTime);
    // Fetched again because the paper may have gone during the waits.
    if (paper = m_paper.Get(); paper) {
        engine::Ref<engine::ui::RectTransform> ref(paper);
        if (endPosition) {
            Tweens::To<engine::Vec2>([ref] { return ref ? ref->WorldPosition() : engine::Vec2{}; },
                                     [ref](engine::Vec2 p) {
                                         if (auto* r = ref.Get()) r->SetWorldPosition(p);
                                     },
                                     *endPosition, m_flyTime)
                .SetEase(engine::tween::Ease::InOutQuad)
                .SetLink(ref);
        }
        Tweens::Scale(paper->GetNode(), 0.15f, m_flyTime).SetEase(engine::tween::Ease::InOutQuad);
        // Waits for the flight's duration, not for the tweens themselves, so the durations must
        // stay equal or End would cut the flight short.
        co_await engine::WaitSeconds(m_flyTime);
    }
    End();
}

void WinSequence::End() {
    if (auto* paper = m_paper.Get()) {
        paper->GetNode().SetActive(false);
        paper->SetWorldPosition(restPosition);
        paper->SetLocalScale(restScale);
    }
    StopRoutine(floodRunner);
    if (auto* swapper = m_textureSwapper.Get()) swapper->Clear();
    canvas.reset();
    // Moved out and cleared before the call, so a callback that starts Animate again does not have
    // its new callback wiped here.
    auto done = std::move(callback);
    callback = nullptr;
    if (done) done();
}

} // namespace coloring
