#pragma once

#include "coloring/HintController.h"
#include "coloring/HintRequest.h"
#include "coloring/ProgressTracker.h"
#include "coloring/TutorialTracker.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "progress/PageID.h"

#include <memory>

namespace screens {
class ScreenManager;
}

namespace app {
class IStoreUserProgress;
}
namespace engine {
class ISettingsStore;
}
namespace meta {
class VibrationController;
}
namespace monetisation {
class IAdsSupplier;
}
namespace painting {
class Canvas;
class CanvasAnimation;
class CanvasUIDisplay;
class IPainter;
class PageData;
} // namespace painting

namespace coloring {

class Book;
class HighlightLayerView;
class HintMaterialDisplay;
class PinchController;
class WinSequence;

// Runs the coloring of one page: its canvas, the saved paint, the selected
// number and its highlight, taps that flood regions of that number, progress
// stored after every region, the next number when one is done, hints, and the
// win. Numbers are named by their palette index (-1: none).
class ColoringController : public engine::Component {
public:
    static constexpr const char* WIN_INTERSTITIAL = "ad_interstitial_afterColoringWin";

    engine::Event<> LevelStarted;
    engine::Event<> WinStarted;
    engine::Event<> WinEnded;
    engine::Event<int> ColorSelected;
    engine::Event<int> TintColored;
    engine::Event<int> ColorCompleted;
    engine::Event<> HintChanged;

    // Set in the screen layout.
    float m_floodTime = 1;
    float m_highlightBlend = 4;
    engine::Ref<PinchController> m_pinchController;
    engine::Ref<painting::CanvasUIDisplay> m_display;
    engine::Ref<HintMaterialDisplay> m_hintDisplay;
    // Shows the highlight layer to front-ends that draw plain pictures.
    engine::Ref<HighlightLayerView> m_highlightView;
    engine::Ref<WinSequence> m_winSequence;
    engine::Color m_backgroundColor = engine::Color::White();
    engine::Ref<meta::VibrationController> m_vibrator;

    void Inject(const engine::Container& container) override;

    void SetPage(app::PageID id, std::shared_ptr<painting::PageData> newPage);
    // A tap at normalized page coordinates.
    void TryPaint(engine::Vec2 pos);
    void SelectColor(int group);
    void ShowRewardedHint();
    void ResetLevel();
    int BlobsLeft(int group) const { return progressTracker->BlobsLeft(group); }
    void FinishAnimations();
    void ClearState();

    const std::shared_ptr<painting::PageData>& Page() const { return page; }
    app::PageID PageID() const { return pageID; }
    int SelectedGroup() const { return selectedGroup; }
    const std::shared_ptr<painting::Canvas>& Canvas() const { return canvas; }
    const HintRequest& CurrentHint() const { return hintController->CurrentHint(); }
    bool IsCompleted() const { return progressTracker->IsCompleted(); }
    const ProgressTracker& Tracker() const { return *progressTracker; }
    const TutorialTracker& Tutorial() const { return *tutorialTracker; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnColorCompleted(int group);
    void OnPageCompleted();
    void OnCameraRested();
    void OnWinSequenceEnded();
    void Run(std::shared_ptr<painting::CanvasAnimation> animation, engine::RoutineHandle& runner);
    void Finish(std::shared_ptr<painting::CanvasAnimation>& animation, engine::RoutineHandle& runner, bool drop);
    void SetDisplayActive(bool active);
    void FitPicture();

    engine::Ref<app::IStoreUserProgress> userProgress;
    engine::Ref<monetisation::IAdsSupplier> adsSupplier;
    std::shared_ptr<Book> book;
    std::shared_ptr<painting::IPainter> painter;
    std::shared_ptr<engine::ISettingsStore> store;
    app::PageID pageID;
    std::shared_ptr<painting::PageData> page;
    std::shared_ptr<painting::Canvas> canvas;
    std::unique_ptr<ProgressTracker> progressTracker;
    std::unique_ptr<TutorialTracker> tutorialTracker;
    std::unique_ptr<HintController> hintController;
    int selectedGroup = -1;
    std::shared_ptr<painting::CanvasAnimation> paintAnimation;
    std::shared_ptr<painting::CanvasAnimation> highlightAnimation;
    engine::RoutineHandle paintRunner;
    engine::RoutineHandle highlightRunner;
    // Bumped by every page set-up, so a win of an earlier page never acts on a later one.
    int session = 0;
    engine::SubscriptionBag subscriptions;
    std::shared_ptr<screens::ScreenManager> screenManager;
};

} // namespace coloring
