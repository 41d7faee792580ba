/*
 * Plays the unboxing as one routine: it loads the page's pictures, flies the paper up from the
 * box, opens the album behind it and lands the paper on the page's card. Animate starts the
 * routine, and the steps hand over through waits on flags that callbacks set or on fixed times
 * matching the tweens. The paper and the tap listener are shared by successive runs, so each run
 * puts back the position, scale and pictures it changed when it reaches its end.
 */
#include "rewards/UnboxingTransition.h"

#include <algorithm>

#include "screens/ScreenManager.h"

#include "album/AlbumRequest.h"
#include "album/LevelButton.h"
#include "coloring/Book.h"
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/di/Container.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextureRef.h"
#include "painting/PageData.h"
#include "rewards/TapListener.h"
#include "screens/ScreenReference.h"

namespace rewards {

using engine::tween::Tweens;

namespace {
// The room the paper has on the screen, and its white margin around the picture.
constexpr float PAPER_WIDTH = 820;
constexpr float PAPER_HEIGHT = 1000;
// Added once to each dimension, so it covers both sides together: 10 units each when the picture
// is centred.
constexpr float PAPER_BORDER = 20;
} // namespace

void UnboxingTransition::Inject(const engine::Container& container) {
    book = container.Resolve<coloring::Book>();
    screenManager = container.Resolve<screens::ScreenManager>();
}

// Starts hidden, so the listener takes no taps before there is a gift to show.
void UnboxingTransition::Awake() { ShowPaper(false); }

void UnboxingTransition::ShowPaper(bool shown) {
    if (auto* tap = m_tapListener.Get()) tap->GetNode().SetActive(shown);
    if (auto* paper = m_paper.Get()) paper->GetNode().SetActive(shown);
}

void UnboxingTransition::Animate(app::PageID page, engine::Vec2 animationOrigin) {
    // One unboxing at a time; a second gift waits for its own tap.
    if (running.IsRunning()) StopRoutine(running);
    running = StartRoutine(Run(page, animationOrigin));
}

namespace {

void SetPicture(engine::ui::RawImage* image, const std::shared_ptr<engine::gfx::Image>& picture) {
    if (!image) return;
    if (picture) image->SetTexture(engine::ui::TextureRef::Of(picture, picture->Width(), picture->Height()));
    else image->SetTexture({});
}

// Moves the paper in a straight line between two world points.
void Fly(engine::ui::RectTransform& paper, engine::Vec2 from, engine::Vec2 to, double duration) {
    // The tween outlives this call, so each step looks the paper up again instead of trusting the
    // reference passed in.
    engine::Ref<engine::ui::RectTransform> paperRef(&paper);
    paper.SetWorldPosition(from);
    auto progress = std::make_shared<float>(0.0f);
    Tweens::To<float>([progress] { return *progress; },
                      [paperRef, progress, from, to](float t) {
                          *progress = t;
                          // Linear in t: from x 100 to x 500, a progress of 0.25 puts the paper at
                          // 200.
                          if (auto* p = paperRef.Get()) p->SetWorldPosition(from + (to - from) * t);
                      },
                      1.0f, duration)
        .SetLink(paper.GetNode());
}

} // namespace

// The flags and results the callbacks write are held in shared pointers, so a callback that comes
// after the routine was stopped still writes to live memory.
engine::Routine UnboxingTransition::Run(app::PageID page, engine::Vec2 origin) {
    // 1. The page's pictures.
    auto arrived = std::make_shared<bool>(false);
    auto data = std::make_shared<std::shared_ptr<painting::PageData>>();
    book->LoadPageData(page, [arrived, data](const std::shared_ptr<painting::PageData>& loaded) {
        *data = loaded;
        *arrived = true;
    });
    auto loaded = [arrived] { return *arrived; };
    co_await engine::WaitUntil(loaded);
    auto* paper = m_paper.Get();
    engine::Vec2 rest{};
    // A load that yields no data still lets the unboxing go on, only without setting new pictures
    // or resizing the paper.
    if (*data) {
        SetPicture(m_paperImage.Get(), (*data)->MainTexture());
        SetPicture(m_paperLines.Get(), (*data)->LineTexture());
        // The paper takes the page's shape, as large as fits, so the picture is never stretched.
        if (const auto& main = (*data)->MainTexture(); paper && main && main->Width() > 0 && main->Height() > 0) {
            const float aspect = static_cast<float>(main->Height()) / static_cast<float>(main->Width());
            // A square picture gives min(820, 1000) = 820 and a paper of 840 by 840; one twice as
            // tall as wide gives min(820, 500) = 500 and a paper of 520 by 1020.
            const float width = std::min(PAPER_WIDTH, PAPER_HEIGHT / aspect);
            paper->SetSizeDelta({width + PAPER_BORDER, width * aspect + PAPER_BORDER});
        }
    }
    if (auto* caption = m_caption.Get()) caption->SetText("A new page! Tap to see it in the album");

    // 2. It rises from the box to the middle of the screen.
    ShowPaper(true);
    if (paper) {
        // Taken before Fly moves the paper to the box, because this is both the target of the rise
        // and the place restored at the end.
        rest = paper->WorldPosition();
        paper->GetNode().transform.localScale = {0.1f, 0.1f, 1};
        Fly(*paper, origin, rest, m_introTime);
        Tweens::Scale(paper->GetNode(), 1.0f, m_introTime);
    }
    co_await engine::WaitSeconds(m_introTime);

    // 3. A tap (or the idle time) and the album behind, opened on the page.
    auto tapped = std::make_shared<bool>(false);
    engine::Subscription tap;
    // Subscribed only after the rise, so a tap made while the paper is still flying does not
    // count.
    if (auto* listener = m_tapListener.Get()) tap = listener->ScreenTapped.Subscribe([tapped] { *tapped = true; });
    auto button = std::make_shared<engine::Ref<album::LevelButton>>();
    auto buttonArrived = std::make_shared<bool>(false);
    auto request = std::make_shared<album::AlbumRequest>();
    request->FocusOnPage = page.Index();
    // The album hands over the page's card through this callback; the card is the landing target
    // and is animated at the end.
    request->CustomAnimation = album::CustomPageAnimation{page.Index(), [button, buttonArrived](album::LevelButton& b) {
                                                              *button = engine::Ref<album::LevelButton>(&b);
                                                              *buttonArrived = true;
                                                          }};
    // Pushed before the wait for the tap, so the album can get ready behind the paper.
    if (m_albumScreen) m_albumScreen->Push(*screenManager, request, {});
    // The idle time counts from the push: at game second 100 with the default of 3, the wait ends
    // at 103 without a tap.
    const double idleUntil = GetEngine().Time().GameSeconds() + m_idleTime;
    auto tappedOrIdle = [tapped, idleUntil, &host = GetEngine()] { return *tapped || host.Time().GameSeconds() >= idleUntil; };
    co_await engine::WaitUntil(tappedOrIdle);
    tap.Reset();
    auto albumReady = [buttonArrived] { return *buttonArrived; };
    // The tap can come before the album has its card, and without the card there is nowhere to fly
    // to.
    co_await engine::WaitUntil(albumReady);

    // 4. The paper flies into its card.
    if (auto* caption = m_caption.Get()) caption->SetText("");
    if (auto* tapNode = m_tapListener.Get()) tapNode->GetNode().SetActive(false);
    auto* target = button->Get();
    // Fetched again, since the pointer from before the waits may no longer be valid.
    paper = m_paper.Get();
    if (paper && target) {
        const auto end = target->GetNode().WorldPosition();
        Fly(*paper, paper->WorldPosition(), {end.x, end.y}, m_outroTime);
        Tweens::Scale(paper->GetNode(), 0.3f, m_outroTime);
    }
    co_await engine::WaitSeconds(m_outroTime);
    ShowPaper(false);
    // Reset once hidden, so the jump back is not seen and the next run reads the right resting
    // place.
    if (paper) {
        paper->GetNode().transform.localScale = {1, 1, 1};
        paper->SetWorldPosition(rest);
    }

    // 5. The card pops in and shakes; the pictures go back to the book.
    if (auto* b = button->Get()) {
        b->Appear();
        b->Shake(true);
    }
    SetPicture(m_paperImage.Get(), nullptr);
    SetPicture(m_paperLines.Get(), nullptr);
    // Returned only if data arrived, and after both images have let go of the page's textures.
    if (*data) book->Return(page);
}

} // namespace rewards
