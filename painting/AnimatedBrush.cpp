/*
 * Starts a timed reveal on a canvas and returns the canvas's animation slot. Paint loads the
 * slot's material with mask, colour, centre and zero progress; the callback then raises the
 * progress at each step and blits the page's picture into the canvas texture through that
 * material.
 */
#include "painting/AnimatedBrush.h"

#include "engine/gfx/ShaderProperty.h"
#include "painting/Painter.h"

namespace painting {

using engine::gfx::ShaderProperty;

const int AnimatedBrush::BlobColor = ShaderProperty::ID("_MaskColor");
const int AnimatedBrush::Center = ShaderProperty::ID("_FocusCenter");
const int AnimatedBrush::MaskTexture = ShaderProperty::ID("_MaskTex");
const int AnimatedBrush::Progress = ShaderProperty::ID("_FocusSize");

std::shared_ptr<CanvasAnimation> AnimatedBrush::Paint(const std::shared_ptr<Canvas>& canvas, const engine::Color& blobColor, engine::Vec2 origin,
                                                      float time) {
    auto animation = canvas->ColorAnimation;
    auto& material = animation->GetMaterial(shader);
    material.SetTexture(MaskTexture, canvas->Page->MaskTexture());
    material.SetColor(BlobColor, blobColor);
    material.SetVector(Center, {origin.x, origin.y, 0, 0});
    material.SetFloat(Progress, 0);
    std::weak_ptr<Canvas> weak = canvas;
    // Captured as a raw pointer, so the device must outlive the running animation.
    engine::gfx::Device* device = device_;
    // The callback holds the canvas weakly: a disposed or dropped canvas is not drawn into.
    auto update = [weak, device](float progress) {
        auto c = weak.lock();
        // Everything is looked up afresh at each step, and a missing piece skips the pass without
        // raising Version.
        if (!c || !c->ColorTexture || !c->Page || !c->ColorAnimation || !c->ColorAnimation->Material()) return;
        auto& m = *c->ColorAnimation->Material();
        m.SetFloat(Progress, progress);
        device->Blit(*c->Page->MainTexture(), *c->ColorTexture, m);
        ++c->Version;
    };
    return AnimateIfCan(animation, update, time);
}

} // namespace painting
