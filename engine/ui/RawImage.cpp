/*
 * Sizes the rectangle to the texture's shown part: 512 pixels at UV width 0.5 give 256.
 */
#include "engine/ui/RawImage.h"

#include "engine/ui/RectTransform.h"

namespace engine::ui {

void RawImage::SetNativeSize() {
    if (texture_.Empty()) return;
    GetRectTransform().SetSize({static_cast<float>(texture_.Width()) * uvRect_.width, static_cast<float>(texture_.Height()) * uvRect_.height});
}

} // namespace engine::ui
