/*
 * Keeps the screen in line with the top placeholder advert by polling: Start and each Update call
 * Refresh, which rewrites the texts only when the advert or the whole second has changed. The
 * button and the back key both just call CloseTop; the next Refresh then hides the content or
 * turns to the advert now on top.
 */
#include "monetisation/AdvertScreen.h"

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/di/Container.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextTable.h"
#include "platform/PlaceholderAdverts.h"

#include <cmath>

namespace monetisation {

void AdvertScreen::Inject(const engine::Container& container) { adverts = container.TryResolve<platform::PlaceholderAdverts>(); }

void AdvertScreen::Start() {
    if (auto* button = m_closeButton.Get()) {
        subscriptions += button->Clicked.Subscribe(engine::BindTo(*this, [](AdvertScreen& screen) {
            if (screen.adverts) screen.adverts->CloseTop();
        }));
    }
    Refresh();
}

void AdvertScreen::Update() {
    // The back key closes the advert, as on a phone; the game under it never sees the key.
    if (adverts && adverts->Top() && engine::Input::GetKeyDown(engine::Key::Escape)) adverts->CloseTop();
    // Comes after the key check, so that a close made there can show in the same frame.
    Refresh();
}

void AdvertScreen::SetText(engine::ui::Label* label, const std::string& text) {
    if (label && label->SourceText() != text) label->SetText(text);
}

void AdvertScreen::Refresh() {
    const auto* top = adverts ? adverts->Top() : nullptr;
    if (auto* content = m_content.Get(); content && content->ActiveSelf() != (top != nullptr)) content->SetActive(top != nullptr);
    if (!top) {
        // With the id reset, the next advert with a nonzero id gets its texts written, whatever
        // shownSeconds still holds.
        shownId = 0;
        return;
    }
    const bool rewarded = top->kind == platform::PlaceholderAdverts::Kind::Rewarded;
    const double left = adverts->SecondsLeft();
    // Rounded up, so 2.1 seconds left reads as 3, and 0 appears only when the time has run out.
    const int seconds = static_cast<int>(std::ceil(left));
    if (top->id != shownId || seconds != shownSeconds) {
        shownId = top->id;
        shownSeconds = seconds;
        if (auto* label = m_countdown.Get()) {
            label->SetText(rewarded ? VIDEO_COUNTDOWN : COUNTDOWN, {std::to_string(seconds)});
        }
        SetText(m_note.Get(), rewarded ? VIDEO_NOTE : NOTE);
        SetText(m_closeCaption.Get(), rewarded ? VIDEO_CLOSE : SKIP);
        if (auto* picture = m_picture.Get()) {
            const char* name = rewarded ? VIDEO_PICTURE : PICTURE;
            // Compared by name, so the sprite is not made again each time the second changes.
            if (!picture->GetSprite() || picture->GetSprite()->name != name) picture->SetSprite(engine::ui::MakeSprite(name));
        }
    }
    if (auto* bar = m_progress.Get()) {
        // Updated on each call, not once a second, so the bar moves smoothly. An advert of 5
        // seconds with 2 left gives 1 - 2/5 = 0.6; a length of zero counts as full, which avoids
        // dividing by it.
        const double length = engine::TicksToSeconds(top->end - top->start);
        bar->SetFillAmount(length > 0 ? static_cast<float>(1.0 - left / length) : 1.0f);
    }
}

} // namespace monetisation
