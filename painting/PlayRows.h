#pragma once

#include "engine/gfx/Shader.h"

#include <cstdint>

// What the passes of the play render share so that the highlight pass can
// draw the passes after it (the tutorial hint and the paint) inside its own
// rows, in one loop over the row's tiles.
namespace painting::play {

// The tutorial pass of a target whose patterns and picture all have the
// target's size: patterns not read (a settled cross-fade reads one) are null.
struct TutorialInputs {
    const engine::gfx::Texture* cur = nullptr;
    const engine::gfx::Texture* prev = nullptr;
    const engine::gfx::Texture* picture = nullptr;
    std::uint32_t blend = 0; // 0..256
};

// A tutorial pass in row form that can tell its inputs.
class TutorialRowPass : public engine::gfx::RowPass {
public:
    // False when the pass has no such form (a pattern or the picture of
    // another size, or patterns without coverage tiles).
    virtual bool Inputs(TutorialInputs& inputs) const = 0;
};

// The tutorial hint over n pixels of a row: c and p the patterns' pixels
// (a row of zeros for one not read), pic the picture's.
void TutorialSpan(engine::gfx::Pixel* out, const engine::gfx::Pixel* c, const engine::gfx::Pixel* p, const engine::gfx::Pixel* pic,
                  std::uint32_t blend, int n, bool wide);

} // namespace painting::play
