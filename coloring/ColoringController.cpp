/*
 * Runs one coloring level from opening the page to the win. SetPage builds a canvas, restores the
 * saved progress and selects a number; TryPaint turns taps into flood animations and reports them
 * to the progress tracker. The tracker's events come back as OnColorCompleted and OnPageCompleted,
 * the latter leading through the camera's return and the win sequence to popping the screen.
 * Painter animations advance in routines started by Run, and a session counter keeps win callbacks
 * of an earlier level from acting on a later one.
 */
#include "coloring/ColoringController.h"

#include "coloring/Book.h"
#include "coloring/HighlightLayerView.h"
#include "coloring/HintMaterialDisplay.h"
#include "coloring/Memory.h"
#include "coloring/PinchController.h"
#include "coloring/WinSequence.h"
#include "engine/core/Node.h"
#include "engine/di/Container.h"
#include "engine/store/SettingsStore.h"
#include "meta/VibrationController.h"
#include "monetisation/IAdsSupplier.h"
#include "painting/CanvasUIDisplay.h"
#include "painting/CreateCanvasParameters.h"
#include "painting/IPainter.h"
#include "painting/PageData.h"
#include "progress/IStoreUserProgress.h"
#include "screens/ScreenManager.h"

#include <algorithm>

namespace coloring {

void ColoringController::Inject(const engine::Container& container) {
    screenManager = container.Resolve<screens::ScreenManager>();
    userProgress = container.TryResolveRef<app::IStoreUserProgress>();
    adsSupplier = container.TryResolveRef<monetisation::IAdsSupplier>();
    book = container.TryResolve<Book>();
    painter = container.Resolve<painting::IPainter>();
    store = container.Resolve<engine::ISettingsStore>();
}

void ColoringController::Awake() {
    if (!book) book = std::make_shared<Book>();
    progressTracker = std::make_unique<ProgressTracker>(std::make_shared<Memory>(book, store));
    // The handlers hold a Ref and look it up on each call, so that one outliving the controller
    // does nothing.
    engine::Ref<ColoringController> self(this);
    subscriptions += progressTracker->GroupCompleted.Subscribe([self](int group) {
        if (auto* c = self.Get()) c->OnColorCompleted(group);
    });
    subscriptions += progressTracker->PageCompleted.Subscribe([self] {
        if (auto* c = self.Get()) c->OnPageCompleted();
    });
    // Subscribed after the controller, so a finished number reaches the controller first.
    tutorialTracker = std::make_unique<TutorialTracker>(userProgress, *progressTracker);
    hintController = std::make_unique<HintController>(engine::Ref<IHintDisplay>(m_hintDisplay), engine::Ref<IAutopilot>(m_pinchController),
                                                      *progressTracker);
    subscriptions += hintController->HintChanged.Subscribe([self] {
        if (auto* c = self.Get()) c->HintChanged.Raise();
    });
    subscriptions += TintColored.Subscribe([self](int) {
        if (auto* c = self.Get()) {
            if (auto* vibrator = c->m_vibrator.Get()) vibrator->VibrateLight();
        }
    });
}

void ColoringController::OnDestroy() {
    ClearState();
}

void ColoringController::Run(std::shared_ptr<painting::CanvasAnimation> animation, engine::RoutineHandle& runner) {
    if (!animation) return;
    StopRoutine(runner);
    // The animation is passed as a parameter so that the coroutine's own frame keeps it alive; a
    // lambda capture would be gone once this method returns.
    auto step = [](std::shared_ptr<painting::CanvasAnimation> a) -> engine::Routine { co_await engine::StepEachFrame(std::move(a)); };
    runner = StartRoutine(step(std::move(animation)));
}

void ColoringController::Finish(std::shared_ptr<painting::CanvasAnimation>& animation, engine::RoutineHandle& runner, bool drop) {
    // Stopping the routine alone would leave the picture half painted, so the painter completes
    // the animation first.
    if (animation && !animation->IsFinished()) painter->FinishAnimation(*animation);
    StopRoutine(runner);
    runner = {};
    if (drop) animation.reset();
}

void ColoringController::SetDisplayActive(bool active) {
    if (auto* display = m_display.Get()) display->GetNode().SetActive(active);
}

void ColoringController::SetPage(app::PageID id, std::shared_ptr<painting::PageData> newPage) {
    // ClearState empties the page member; newPage is a by-value copy, so ResetLevel can pass that
    // same member.
    ClearState();
    ++session;
    pageID = id;
    page = std::move(newPage);
    FitPicture();
    painting::CreateCanvasParameters parameters(page, painting::CanvasLayers::PlaySetup);
    parameters.BackgroundColor = m_backgroundColor;
    canvas = painter->CreateCanvas(parameters);
    // The tracker needs its target before it can list the painted blobs, and the canvas must exist
    // before SelectColor highlights on it.
    progressTracker->SetTarget(id, page);
    const auto painted = progressTracker->GetColoredBlobs();
    painter->PaintBatch(canvas, painted);
    // A finished page belongs in the completed-page screen; shown here it simply has nothing to select.
    if (!progressTracker->IsCompleted()) SelectColor(progressTracker->GetFirstNotCompleted());
    if (auto* display = m_display.Get()) display->Display(canvas);
    if (auto* view = m_highlightView.Get()) view->Show(canvas);
    hintController->SetHint(tutorialTracker->BlobsLeftToCompleteTutorial() <= 0 ? HintRequest::Default : HintRequest::Tutorial);
    LevelStarted.Raise();
}

void ColoringController::FitPicture() {
    auto* pinch = m_pinchController.Get();
    if (!pinch || !pinch->GetPilot() || !page || !page->MainTexture()) return;
    // The picture at rest fills the viewport along its longer side.
    const auto view = pinch->GetPilot()->ScrollRect().Size();
    const float w = static_cast<float>(page->MainTexture()->Width()), h = static_cast<float>(page->MainTexture()->Height());
    if (w <= 0 || h <= 0 || view.x <= 0 || view.y <= 0) return;
    // The smaller ratio keeps the whole picture visible: a 500 x 500 page in a 1000 x 1500 view
    // gives min(2, 3) = 2 and rests at 1000 x 1000.
    const float fit = std::min(view.x / w, view.y / h);
    pinch->SetRestingSize({w * fit, h * fit});
}

void ColoringController::TryPaint(engine::Vec2 pos) {
    if (!page || !canvas || selectedGroup < 0 || !page->MaskTexture()) return;
    const auto sampled = page->MaskTexture()->Sample(pos.x, pos.y);
    const auto blob = progressTracker->FindBlobIndex(sampled);
    if (!blob || progressTracker->GroupOf(*blob) != selectedGroup || progressTracker->IsColored(*blob)) return;
    // An earlier flood is completed at once, since there is a single slot for the running paint
    // animation.
    Finish(paintAnimation, paintRunner, false);
    paintAnimation = painter->PaintBlob(canvas, sampled, pos, m_floodTime);
    Run(paintAnimation, paintRunner);
    TintColored.Raise(selectedGroup);
    // Tracked last, because finishing a number can select the next one and change selectedGroup,
    // which TintColored has to report unchanged.
    progressTracker->TrackPaint(*blob);
}

void ColoringController::SelectColor(int group) {
    // The current number is ignored, so choosing it again does not restart the highlight or its
    // hint.
    if (group == selectedGroup || !page || group < 0 || group >= static_cast<int>(page->Palette().size())) return;
    selectedGroup = group;
    hintController->OnGroupStarted(group);
    Finish(highlightAnimation, highlightRunner, false);
    const auto colors = page->Palette()[static_cast<std::size_t>(group)].BlobColors();
    highlightAnimation = painter->HighlightBlob(canvas, colors, m_highlightBlend);
    Run(highlightAnimation, highlightRunner);
    ColorSelected.Raise(group);
}

void ColoringController::ShowRewardedHint() {
    hintController->SetHint(HintRequest::Rewarded);
}

void ColoringController::OnColorCompleted(int group) {
    // The next number is selected first, so the hint controller hears of its start before the end
    // of the finished one.
    if (!progressTracker->IsCompleted()) SelectColor(progressTracker->GetFirstNotCompleted());
    hintController->OnGroupCompleted(group);
    ColorCompleted.Raise(group);
}

void ColoringController::OnPageCompleted() {
    engine::Ref<ColoringController> self(this);
    // SetPage and ClearState both raise session, so a camera return that ends after the level was
    // left or restarted is dropped.
    const int winning = session;
    if (auto* pinch = m_pinchController.Get()) {
        pinch->ReposeAnimated([self, winning] {
            if (auto* c = self.Get(); c && c->session == winning) c->OnCameraRested();
        });
        WinStarted.Raise();
    } else {
        WinStarted.Raise();
        OnCameraRested();
    }
}

void ColoringController::OnCameraRested() {
    // The last flood may still be running; it is completed before the display is hidden and the
    // win sequence takes over the canvas.
    Finish(paintAnimation, paintRunner, false);
    SetDisplayActive(false);
    engine::Ref<ColoringController> self(this);
    const int winning = session;
    auto ended = [self, winning] {
        if (auto* c = self.Get(); c && c->session == winning) c->OnWinSequenceEnded();
    };
    if (auto* win = m_winSequence.Get()) win->Animate(canvas, ended);
    else ended();
}

void ColoringController::OnWinSequenceEnded() {
    if (adsSupplier) adsSupplier->PlayInterstitial(WIN_INTERSTITIAL, {});
    WinEnded.Raise();
    screenManager->Pop();
}

void ColoringController::ResetLevel() {
    if (!page) return;
    progressTracker->ResetProgress();
    SetPage(pageID, page);
}

void ColoringController::FinishAnimations() {
    if (canvas) painter->FinishAllAnimations(canvas);
    StopRoutine(paintRunner);
    StopRoutine(highlightRunner);
}

void ColoringController::ClearState() {
    // Animations end before their canvas is given to FinishCanvas, and both end before the page is
    // released.
    Finish(paintAnimation, paintRunner, true);
    Finish(highlightAnimation, highlightRunner, true);
    if (canvas && painter) painter->FinishCanvas(canvas);
    canvas.reset();
    if (auto* view = m_highlightView.Get()) view->Show(nullptr);
    // Without this reset, SelectColor would take the same number on the next page for one already
    // selected and skip it.
    selectedGroup = -1;
    if (progressTracker) progressTracker->Clear();
    page.reset();
    ++session;
    if (auto* pinch = m_pinchController.Get()) {
        pinch->StopAutopilot();
        pinch->Repose();
    }
    // OnCameraRested hid the display for the win, so the next level needs it shown again.
    SetDisplayActive(true);
}

} // namespace coloring
