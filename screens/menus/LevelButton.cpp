/*
 * Draws a level button from a model and a style, and reports clicks together with the model.
 * Inflate stores both and redraws, so it can be called again whenever the level's state changes.
 * Awake has to find the button and the animator before Inflate can set clickability and sprites;
 * parts that are missing are skipped.
 */
#include "screens/menus/LevelButton.h"

#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "screens/ButtonAnimator.h"

#include <string>

namespace menus::LevelSelect {

void LevelButton::Awake() {
    button = engine::Ref<engine::ui::Button>(GetNode().GetComponent<engine::ui::Button>());
    buttonAnimator = engine::Ref<screens::ButtonAnimator>(GetNode().GetComponent<screens::ButtonAnimator>());
    if (auto* b = button.Get()) {
        clicked = b->Clicked.Subscribe([this] {
            // The copy keeps the data steady for the handlers, since one of them may inflate this
            // button again and overwrite model during the event.
            const LevelData data = model;
            Clicked.Raise(data);
        });
    }
}

void LevelButton::Inflate(LevelData newModel, LevelButtonStyle newStyle) {
    model = newModel;
    style = std::move(newStyle);
    UpdateView();
}

void LevelButton::UpdateView() {
    auto* animator = buttonAnimator.Get();
    if (animator) {
        animator->SetNormalSprite(style.Image());
        animator->SetPressedSprite(style.PressedImage());
    }
    // Both have to agree: a model without collectables or a style that hides stars turns them off,
    // and the text's size and offsets follow.
    const bool showStars = model.ShowStars() && style.ShowStars();
    if (auto* text = m_text.Get()) {
        text->SetText(std::to_string(model.LevelNumber()));
        text->SetFontSize(static_cast<float>(showStars ? style.TextSizeWithStars() : style.TextSizeWithoutStars()));
        // A locked level shows no number.
        text->SetEnabled(model.IsUnlocked());
        if (auto* rect = text->GetNode().GetComponent<engine::ui::RectTransform>()) {
            rect->SetOffsetMin(showStars ? m_textOffsetWithStarsMin : m_textOffsetWithoutStarsMin);
            rect->SetOffsetMax(showStars ? m_textOffsetWithStarsMax : m_textOffsetWithoutStarsMax);
        }
    }
    if (auto* badge = m_customizationBadge.Get()) {
        badge->SetSprite(style.CustomizationBadge());
        badge->GetNode().SetActive(model.IsCustomization() && style.ShowCustomizationBadge());
    }
    if (auto* group = m_starsGroup.Get()) group->SetActive(showStars);
    if (showStars) {
        // Replaces the sprites set above, so a button with stars gets the star group look.
        if (animator) {
            animator->SetNormalSprite(style.StarGroupImage());
            animator->SetPressedSprite(style.StarGroupPressedImage());
        }
        const int n = model.StarsCount();
        // With 2 stars collected and 3 images, images 0 and 1 get the unlocked sprite and image 2
        // the locked one.
        for (std::size_t k = 0; k < m_stars.size(); ++k) {
            if (auto* star = m_stars[k].Get()) star->SetSprite(static_cast<int>(k) < n ? style.UnlockedStar() : style.LockedStar());
        }
    }
    if (auto* b = button.Get()) b->SetInteractable(model.IsUnlocked() || style.ClickableWhenLocked());
}

} // namespace menus::LevelSelect
