/*
 * Creates child nodes with their UI components already set up. Rect and Stretch make the two kinds
 * of rectangle; Picture and Text add a graphic to a Rect, and LabeledButton joins a Picture with a
 * stretched caption. Each call adds a new node and returns a reference to the component on it,
 * through which the caller can adjust it further.
 */
#include "engine/ui/Layout.h"

#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine::ui {

RectTransform& Layout::Rect(engine::Node& parent, const std::string& name, float x, float y, float w, float h, engine::Vec2 pivot) {
    auto& rect = parent.CreateChild(name).AddComponent<RectTransform>();
    // With both anchors on one point the parent's size adds nothing, so the size delta is the size
    // itself.
    rect.SetAnchors({0, 0}, {0, 0});
    rect.SetPivot(pivot);
    rect.SetSizeDelta({w, h});
    rect.SetAnchoredPosition({x, y});
    return rect;
}

RectTransform& Layout::Stretch(engine::Node& parent, const std::string& name) {
    auto& rect = parent.CreateChild(name).AddComponent<RectTransform>();
    // Anchors on opposite corners with a zero size delta make the rectangle follow the parent's
    // size.
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetPivot(CENTRE);
    rect.SetSizeDelta({0, 0});
    rect.SetAnchoredPosition({0, 0});
    return rect;
}

engine::ui::Image& Layout::Picture(engine::Node& parent, const std::string& name, float x, float y, float w, float h, engine::Color color,
                                   engine::Vec2 pivot) {
    auto& image = Rect(parent, name, x, y, w, h, pivot).GetNode().AddComponent<engine::ui::Image>();
    image.SetColor(color);
    return image;
}

engine::ui::Label& Layout::Text(engine::Node& parent, const std::string& name, float x, float y, float w, float h, const std::string& text,
                                float fontSize, engine::Vec2 pivot) {
    auto& label = Rect(parent, name, x, y, w, h, pivot).GetNode().AddComponent<engine::ui::Label>();
    label.SetText(text);
    label.SetFontSize(fontSize);
    label.SetRaycastTarget(false);
    return label;
}

engine::ui::Button& Layout::LabeledButton(engine::Node& parent, const std::string& name, float x, float y, float w, float h,
                                          const std::string& caption, const ButtonStyle& style, engine::Vec2 pivot) {
    // A warm, rounded face with a dark caption reads as something to press.
    const float radius = std::min(h * 0.3f, 36.0f);
    auto& image = Picture(parent, name, x, y, w, h, style.face, pivot);
    image.SetCornerRadius(radius);
    auto& button = image.GetNode().AddComponent<engine::ui::Button>();
    // The caption keeps off the rounded ends; a caption too long for it is drawn smaller.
    auto& captionRect = Stretch(image.GetNode(), "Caption");
    // For a 300 x 100 button the radius is 30 and the inset min(15, 37.5) = 15, leaving a caption
    // 270 wide. The w / 8 limit keeps at least three quarters of a narrow button's width for the
    // caption.
    const float inset = std::min(radius / 2, w / 8);
    captionRect.SetOffsetMin({inset, 0});
    // Offsets count from the parent's edges here, so moving the right edge inwards takes a
    // negative value.
    captionRect.SetOffsetMax({-inset, 0});
    auto& label = captionRect.GetNode().AddComponent<engine::ui::Label>();
    label.SetText(caption);
    label.SetColor(style.ink);
    label.SetFontSize(std::min(48.0f, h * style.captionScale));
    label.SetRaycastTarget(false);
    return button;
}

// Relies on the node name LabeledButton gives the caption; null when no such node is found or it
// has no label.
engine::ui::Label* Layout::Caption(const engine::ui::Button& button) {
    auto* node = button.GetNode().Find("Caption");
    return node ? node->GetComponent<engine::ui::Label>() : nullptr;
}

} // namespace engine::ui
