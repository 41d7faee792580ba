/*
 * Shows a finished page by growing its frame from the requested rectangle to the rest pose that
 * Awake recorded, while the book loads the page's images. Show places the frame, AnimateToIdle
 * tweens it to rest and turns the pinch on at the end, and LoadPage fills the layers when the page
 * arrives, independently of the growth. Callbacks that may come after the screen is gone hold an
 * engine::Ref and check it first.
 */
#include "coloring/CompletedScreen.h"

#include "coloring/Book.h"
#include "coloring/CompletedScreenRequest.h"
#include "coloring/PinchController.h"
#include "engine/core/Node.h"
#include "engine/di/Container.h"
#include "engine/gfx/Image.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "monetisation/RegionalEdition.h"
#include "painting/PageData.h"
#include "painting/Utility.h"
#include "screens/ScreenManager.h"

namespace coloring {

CompletedScreen::CompletedScreen() : screens::ScreenBehaviour(SCREEN_ID) {}

void CompletedScreen::Inject(const engine::Container& container) {
    ScreenBehaviour::Inject(container);
    // The book is optional here: without it LoadPage returns at once and the layers keep what they
    // show.
    book = container.TryResolve<Book>();
    regional = monetisation::RegionalEdition::From(container);
}

void CompletedScreen::Awake() {
    screens::ScreenBehaviour::Awake();
    // The rest pose has to be read before the first Show, because Show moves and resizes this same
    // frame.
    if (auto* frame = m_paperFrame.Get()) {
        idlePosition = frame->WorldPosition();
        idleSizeDelta = frame->SizeDelta();
    }
    Deactivate();
}

void CompletedScreen::Show(screens::RequestPtr request, std::function<void()> callback) {
    PreShow().Raise();
    Activate();
    if (request) m_onRequest.Raise(request);
    auto completed = std::dynamic_pointer_cast<CompletedScreenRequest>(request);
    // With a null request or one of another type, the screen is still activated and the callback
    // runs at once, but nothing is animated or loaded.
    if (!completed) {
        if (callback) callback();
        return;
    }
    if (auto* frame = m_paperFrame.Get()) {
        // The camera rests before the frame grows, so the grow shows the whole picture and not
        // the zoom of the last visit: it rests at the frame's full size, the size it pans over.
        grow.Kill();
        frame->SetWorldPosition(idlePosition);
        frame->SetSizeDelta(idleSizeDelta);
        if (auto* pinch = m_pinch.Get()) {
            pinch->StopAutopilot();
            pinch->Repose();
        }
        // If the album button is gone, the frame stays at the rest pose set above and the growth
        // has no distance to cover.
        if (auto* start = completed->StartingFrame.Get()) {
            frame->SetWorldPosition(start->WorldPosition());
            frame->SetSizeDelta(start->Size());
        }
    }
    AnimateToIdle(completed->RevealTime, std::move(callback));
    LoadPage(completed->PageID);
}

void CompletedScreen::AnimateToIdle(float duration, std::function<void()> callback) {
    using engine::tween::Tweens;
    auto* frame = m_paperFrame.Get();
    // Pinching is off while the tween drives the frame; the callback at the end of the sequence
    // turns it on again.
    if (auto* pinch = m_pinch.Get()) pinch->SetEnabled(false);
    if (!frame) {
        if (callback) callback();
        return;
    }
    engine::Ref<engine::ui::RectTransform> ref(frame);
    grow.Kill();
    grow = Tweens::MakeSequence();
    grow.Append(Tweens::To<engine::Vec2>([ref] { return ref ? ref->WorldPosition() : engine::Vec2{}; },
                                         [ref](engine::Vec2 p) {
                                             if (auto* r = ref.Get()) r->SetWorldPosition(p);
                                         },
                                         idlePosition, duration)
                    .SetLink(ref));
    // Joined to the position tween, so both run over the same duration and the callback appended
    // next waits for both.
    grow.Join(Tweens::Size(*frame, idleSizeDelta, duration));
    engine::Ref<CompletedScreen> self(this);
    grow.AppendCallback([self, callback] {
        if (auto* s = self.Get()) {
            if (auto* pinch = s->m_pinch.Get()) {
                pinch->SetEnabled(true);
                pinch->Repose();
            }
        }
        if (callback) callback();
    });
}

void CompletedScreen::LoadPage(app::PageID id) {
    if (!book) return;
    engine::Ref<CompletedScreen> self(this);
    // Held weakly, so a pending load does not keep the book alive. The page is returned even when
    // the screen itself is gone by then.
    std::weak_ptr<Book> weakBook = book;
    book->LoadPageData(id, [self, weakBook](std::shared_ptr<painting::PageData> page) {
        if (!page) return;
        if (auto* s = self.Get()) {
            if (auto* color = s->m_colorLayer.Get()) color->SetTexture(painting::Utility::TextureOf(page->MainTexture(), "Main"));
            if (auto* lines = s->m_linesLayer.Get()) lines->SetTexture(painting::Utility::TextureOf(page->LineTexture(), "Lines"));
        }
        // The layers keep the images; the book's hold is not needed any more.
        if (auto b = weakBook.lock()) b->Return(page);
    });
}

void CompletedScreen::OnBackClicked() {
    regional->OpenPlaqueAds("back");
    Screens().Pop();
}

} // namespace coloring
