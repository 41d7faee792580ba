/*
 * Drives one album card from what its owner hands over: the unlocked and reward flags, the unlock
 * text and the preview. Callbacks given to OnPreviewLoaded wait until SetPreview brings a picture
 * or outlines, so an animation starts on a card with something to show. The flags are stored and
 * applied again in Start. Shaking is one endless sequence, held so that it can be stopped and the
 * card's pose reset.
 */
#include "album/LevelButton.h"

#include "album/PreviewLines.h"

#include "engine/core/Node.h"
#include "engine/di/Container.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/TextureRef.h"
#include "engine/ui/RectTransform.h"
#include "platform/IRegionalSdk.h"

#include <algorithm>
#include "screens/ButtonAnimator.h"
#include "screens/ContentSwitcher.h"

#include <climits>
#include <random>

namespace album {

void LevelButton::Inject(const engine::Container& container) { sdk = container.TryResolve<platform::IRegionalSdk>(); }

void LevelButton::Awake() {
    if (auto* button = m_button.Get()) {
        engine::Ref<LevelButton> self(this);
        click = button->Clicked.Subscribe([self] {
            if (auto* b = self.Get()) b->Clicked.Raise(*b);
        });
    }
    // Starts the card on its blank colour with the outline layer off; no preview exists yet, so
    // waiting callbacks stay queued.
    SetPreview(nullptr, nullptr);
}

void LevelButton::OnDestroy() {
    Shake(false);
    // LevelList returns the page to the book on this event, so PageID and PageData must still be
    // intact here.
    Destroyed.Raise(*this);
}

// Outlines alone count as a preview, so a card with line art and no colour image is ready too.
bool LevelButton::HasPreview() const {
    const auto* image = m_image.Get();
    const auto* lines = m_lines.Get();
    return (image && !image->Texture().Empty()) || (lines && !lines->Texture().Empty());
}

void LevelButton::SetPreview(std::shared_ptr<engine::gfx::Image> main, std::shared_ptr<engine::gfx::Image> lines) {
    if (auto* image = m_image.Get()) {
        if (main) {
            // Read before the call below, where std::move(main) might empty the pointer before the
            // other arguments are evaluated.
            const int w = main->Width();
            const int h = main->Height();
            image->SetTexture(engine::ui::TextureRef::Of(std::move(main), w, h));
            image->SetColor(engine::Color::White());
        } else {
            image->SetTexture({});
            image->SetColor(m_blankColor);
        }
    }
    if (auto* outline = m_lines.Get()) {
        if (lines) {
            // Twice the card's size, so that the lines stay sharp on a dense screen too.
            const auto rect = outline->GetRectTransform().GetRect();
            // The album's 300 by 300 picture area gives 600 here.
            const int size = static_cast<int>(2 * std::max(rect.width, rect.height));
            // Shrinking runs only when the source image changes; showing the same line art again
            // reuses the small copy.
            if (lines != linesSource) {
                linesSource = lines;
                shrunkLines = ShrinkLines(lines, size);
            }
            lines = shrunkLines;
            const int w = lines->Width();
            const int h = lines->Height();
            outline->SetTexture(engine::ui::TextureRef::Of(std::move(lines), w, h));
        } else {
            outline->SetTexture({});
            linesSource.reset();
            shrunkLines.reset();
        }
        outline->SetEnabled(!outline->Texture().Empty());
    }
    if (HasPreview()) {
        // The list is moved out first, so a callback may queue another or set a preview without
        // disturbing this loop, and each one runs once.
        auto callbacks = std::move(previewAssigned);
        previewAssigned.clear();
        for (auto& callback : callbacks) callback();
    }
}

void LevelButton::OnPreviewLoaded(std::function<void()> callback) {
    if (HasPreview()) {
        callback();
        return;
    }
    previewAssigned.push_back(std::move(callback));
}

void LevelButton::SetState(bool unlocked, bool rewarded) {
    unlockedState = unlocked;
    rewardedState = rewarded;
    ApplyState();
}

// The switcher shows its default look when it starts, which may come after the first state.
void LevelButton::Start() { ApplyState(); }

void LevelButton::ApplyState() {
    if (auto* switcher = m_switcher.Get()) {
        if (unlockedState) switcher->SetDefault();
        else switcher->SetAlternative();
    }
    if (auto* button = m_button.Get()) button->SetInteractable(unlockedState);
    // Readiness is asked only at this moment; an advert that loads later shows its badge when the
    // state is next applied.
    if (auto* badge = m_rewardBadge.Get()) badge->SetActive(rewardedState && sdk && sdk->IsAdReady(REWARD_PLACEMENT));
}

void LevelButton::SetUnlockText(const UnlockText& text) {
    if (auto* label = m_unlockLevel.Get()) label->SetText(text.format, text.arguments);
}

void LevelButton::ShowRewardLoading() {
    if (auto* switcher = m_badgeSwitcher.Get()) switcher->SetAlternative();
}

void LevelButton::HideRewardLoading() {
    if (auto* switcher = m_badgeSwitcher.Get()) switcher->SetDefault();
}

void LevelButton::Bump() {
    engine::tween::Tweens::PunchScale(GetNode(), m_bumpSize, m_bumpDuration, m_bumpVibrato, m_bumpElasticity);
}

void LevelButton::Shake(bool status) {
    using engine::tween::Tweens;
    if (!status) {
        // Killing can leave the card tilted or enlarged, so its pose is reset. A card that isn't
        // shaking keeps its scale, which a pop-in may be driving.
        if (shakeSequence.IsActive()) {
            shakeSequence.Kill();
            GetNode().transform.localRotation = 0;
            GetNode().transform.localScale = {1, 1, 1};
        }
        shakeSequence = {};
        return;
    }
    if (shakeSequence.IsActive()) return;
    static thread_local std::mt19937 random{std::random_device{}()};
    // The upper bound is raised to the lower one if need be, since the distribution requires min
    // <= max.
    std::uniform_real_distribution<float> delay(m_shakeRandomMinDelay, std::max(m_shakeRandomMinDelay, m_shakeRandomMaxDelay));
    auto& node = GetNode();
    const auto amplitude = static_cast<float>(m_shakeAmplitude);
    shakeSequence = Tweens::MakeSequence();
    // With the default values a round takes 0.3 zooming in, 5 x 0.2 rocking, 0.3 zooming back and
    // a rest of 1, which makes 2.6.
    shakeSequence.Append(Tweens::Scale(node, m_shakeZoom, m_shakeZoomTime))
        .Append(Tweens::Rotate(node, amplitude, m_shakeTick))
        .Append(Tweens::Rotate(node, -amplitude, m_shakeTick))
        .Append(Tweens::Rotate(node, amplitude, m_shakeTick))
        .Append(Tweens::Rotate(node, -amplitude, m_shakeTick))
        .Append(Tweens::Rotate(node, 0, m_shakeTick))
        .Append(Tweens::Scale(node, 1.0f, m_shakeZoomTime))
        .AppendInterval(m_shakeInterval)
        .SetLoops(INT_MAX)
        .SetDelay(delay(random))
        .SetLink(node);
}

void LevelButton::HideBeforeAppear() { GetNode().transform.localScale = {0, 0, 0}; }

// By default the card jumps to half size, overshoots to 1.1 in 0.3 and settles at 1 in 0.1.
void LevelButton::Appear(std::function<void()> callback) {
    using engine::tween::Tweens;
    auto& node = GetNode();
    node.transform.localScale = {m_appearStartScale, m_appearStartScale, m_appearStartScale};
    auto sequence = Tweens::MakeSequence();
    sequence.Append(Tweens::Scale(node, m_appearBumpScale, m_appearBumpTime)).Append(Tweens::Scale(node, m_appearEndScale, m_appearEndTime)).SetLink(node);
    if (callback) sequence.OnComplete(std::move(callback));
}

void LevelButton::Disable() { GetNode().SetActive(false); }

} // namespace album
