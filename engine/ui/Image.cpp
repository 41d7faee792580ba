/*
 * Limits the fill amount and fits the rectangle to the sprite; without one the size stays.
 */
#include "engine/ui/Image.h"

#include "engine/ui/RectTransform.h"

namespace engine::ui {

void Image::SetFillAmount(float amount) { fillAmount_ = Clamp01(amount); }

void Image::SetNativeSize() {
    if (!sprite_) return;
    GetRectTransform().SetSize(sprite_->Size());
}

} // namespace engine::ui
