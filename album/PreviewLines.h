#pragma once

#include "engine/gfx/Image.h"

#include <memory>

namespace album {

// A page's line art made small for a card. A card is drawn several times smaller
// than the page, and sampling the full-size lines there catches only some pixels of
// a thin stroke, which then shows broken up and pale. Each pixel of the small
// picture takes the most opaque page pixel of the block it covers, so a stroke one
// page pixel wide stays one unbroken pixel wide on the card.
// The small picture is at most `size` on its longer side; `lines` itself is answered
// when it is not more than `size`.
std::shared_ptr<engine::gfx::Image> ShrinkLines(const std::shared_ptr<engine::gfx::Image>& lines, int size);

} // namespace album
