#pragma once

#include "engine/core/Math.h"
#include "engine/gfx/Texture.h"
#include "engine/ui/Affine2.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Rect.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <string>

namespace engine::draw {

// One step of drawing a frame, in screen pixels with the origin at the
// bottom-left (the space of the UI and of the input layer). Two frames whose
// command lists are equal look the same, which is how the renderer finds what
// changed.
struct DrawCommand {
    enum class Kind : std::uint8_t {
        Fill,        // the rectangle in a flat colour
        Picture,     // a texture in the rectangle, as an image of its type shows it
        Placeholder, // a neutral box that shows `text`, for a picture that is missing
        Text,        // a label's text laid out in the rectangle
        PushClip,    // later commands are clipped to the rectangle, until the matching PopClip
        PopClip,
    };
    static constexpr float NO_CUT = -std::numeric_limits<float>::infinity();

    Kind kind = Kind::Fill;
    ui::Affine2 transform; // local space to screen pixels
    ui::Rect rect;         // where, in local space
    Color color = Color::White();

    // Picture: the texture, its pixel version, and the part of it shown (pixels, origin bottom-left).
    const gfx::Texture* texture = nullptr;
    std::uint64_t version = 0;
    ui::Rect source;
    ui::Image::Type type = ui::Image::Type::Simple;
    ui::Image::FillMethod fillMethod = ui::Image::FillMethod::Horizontal;
    int fillOrigin = 0;
    bool fillClockwise = true;
    float fillAmount = 1;
    Vec4 border{}; // sliced: left, bottom, right, top, in texture pixels
    float cornerRadius = 0;

    // A cut-out: drawn only where the cut value exceeds the threshold. The
    // value is the red channel of `cutTexture` over the rectangle, or without
    // one the distance from the centre (1 at the corners), which opens a round hole.
    float cutThreshold = NO_CUT;
    const gfx::Texture* cutTexture = nullptr;
    std::uint64_t cutVersion = 0;

    // Text and Placeholder.
    std::string text;
    float fontSize = 0;
    float minFontSize = 0; // a text that does not fit at fontSize is drawn smaller, down to this
    ui::Label::Alignment alignment = ui::Label::Alignment::Center;

    // Keeps the textures alive while the command may be drawn; not compared.
    std::shared_ptr<const gfx::Texture> keepTexture;
    std::shared_ptr<const gfx::Texture> keepCutTexture;

    bool operator==(const DrawCommand& o) const {
        return kind == o.kind && transform.a == o.transform.a && transform.b == o.transform.b && transform.c == o.transform.c &&
               transform.d == o.transform.d && transform.tx == o.transform.tx && transform.ty == o.transform.ty && rect == o.rect &&
               color == o.color && texture == o.texture && version == o.version && source == o.source && type == o.type &&
               fillMethod == o.fillMethod && fillOrigin == o.fillOrigin && fillClockwise == o.fillClockwise &&
               fillAmount == o.fillAmount && border == o.border && cornerRadius == o.cornerRadius && cutThreshold == o.cutThreshold && cutTexture == o.cutTexture &&
               cutVersion == o.cutVersion && text == o.text && fontSize == o.fontSize && minFontSize == o.minFontSize &&
               alignment == o.alignment;
    }
};

} // namespace engine::draw
