#pragma once

#include "album/IPageSource.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/gfx/Image.h"
#include "engine/tween/Sequence.h"
#include "progress/PageID.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine::ui {
class Button;
class Label;
class RawImage;
} // namespace engine::ui
namespace painting {
class PageData;
}
namespace platform {
class IRegionalSdk;
}
namespace screens {
class ButtonAnimator;
class ContentSwitcher;
} // namespace screens

namespace album {

// One page of the album: its preview (colour image and outlines), the locked
// look with the unlock condition, the advert badge of reward pages, and its
// bump, shake and appear animations.
class LevelButton : public engine::Component {
public:
    static constexpr const char* REWARD_PLACEMENT = "item_mfzs";

    engine::Event<LevelButton&> Clicked;
    engine::Event<LevelButton&> Destroyed;

    engine::Ref<engine::ui::Button> m_button;
    engine::Ref<screens::ButtonAnimator> m_buttonAnimator;
    engine::Ref<engine::ui::RawImage> m_image;
    engine::Ref<engine::ui::RawImage> m_lines;
    engine::Ref<engine::Node> m_rewardBadge;
    engine::Ref<screens::ContentSwitcher> m_switcher;
    engine::Ref<screens::ContentSwitcher> m_badgeSwitcher;
    engine::Ref<engine::ui::Label> m_unlockLevel;
    engine::Color m_blankColor = engine::Color::White();
    engine::Vec3 m_bumpSize{0.2f, 0.2f, 0.2f};
    float m_bumpDuration = 0.5f;
    int m_bumpVibrato = 6;
    float m_bumpElasticity = 0.2f;
    float m_shakeTick = 0.2f;
    float m_shakeInterval = 1;
    int m_shakeAmplitude = 5;
    float m_shakeZoom = 1.1f;
    float m_shakeZoomTime = 0.3f;
    float m_shakeRandomMinDelay = 0.5f;
    float m_shakeRandomMaxDelay = 0.5f;
    float m_appearStartScale = 0.5f;
    float m_appearBumpScale = 1.1f;
    float m_appearEndScale = 1;
    float m_appearBumpTime = 0.3f;
    float m_appearEndTime = 0.1f;

    app::PageID PageID;
    // Empty until the preview builder has loaded the page.
    std::shared_ptr<painting::PageData> PageData;

    void Inject(const engine::Container& container) override;

    void SetState(bool unlocked, bool rewarded);
    // Names the condition that unlocks the page in the language spoken, and again in another.
    void SetUnlockText(const UnlockText& text);
    void SetPreview(std::shared_ptr<engine::gfx::Image> main, std::shared_ptr<engine::gfx::Image> lines);
    void OnPreviewLoaded(std::function<void()> callback);
    bool HasPreview() const;
    void ShowRewardLoading();
    void HideRewardLoading();
    void Bump();
    void Shake(bool status);
    bool IsShaking() const { return shakeSequence.IsActive(); }
    void HideBeforeAppear();
    void Appear(std::function<void()> callback = {});
    void Disable();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // The page's line art last shown and its copy made small for the card.
    std::shared_ptr<engine::gfx::Image> linesSource;
    std::shared_ptr<engine::gfx::Image> shrunkLines;
    void StartShakeLoop();

    void ApplyState();

    std::shared_ptr<platform::IRegionalSdk> sdk;
    bool unlockedState = true;
    bool rewardedState = false;
    engine::tween::Sequence shakeSequence;
    std::vector<std::function<void()>> previewAssigned;
    engine::Subscription click;
};

} // namespace album
