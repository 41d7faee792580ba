/*
 * Builds UI nodes in code from two base rectangles: one of fixed size and position, and one that
 * stretches with its parent. Pictures and labels add a component to a fixed rectangle, and a
 * button combines a picture with a stretched caption. The returned references point to components
 * on nodes created under the given parent.
 */
#include "monetisation/UiLayout.h"

#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace monetisation::layout {

engine::Node& Place(engine::Node& parent, const std::string& name, float x, float y, float width, float height) {
    auto& node = parent.CreateChild(name);
    auto& rect = node.AddComponent<engine::ui::RectTransform>();
    // Both anchors sit on the parent's lower-left corner, so the size delta is the size itself.
    // With the pivot at the same corner, x = 40 and width = 200 cover 40 to 240.
    rect.SetAnchors({0, 0}, {0, 0});
    rect.SetPivot({0, 0});
    rect.SetSizeDelta({width, height});
    rect.SetAnchoredPosition({x, y});
    return node;
}

engine::Node& Fill(engine::Node& parent, const std::string& name) {
    auto& node = parent.CreateChild(name);
    auto& rect = node.AddComponent<engine::ui::RectTransform>();
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetPivot({0.5f, 0.5f});
    // With stretched anchors the size delta is the difference from the parent's size, so zero
    // matches it exactly and follows later resizing.
    rect.SetSizeDelta({0, 0});
    rect.SetAnchoredPosition({0, 0});
    return node;
}

engine::ui::Image& AddPicture(engine::Node& parent, const std::string& name, float x, float y, float width, float height,
                              bool touchTarget) {
    auto& image = Place(parent, name, x, y, width, height).AddComponent<engine::ui::Image>();
    image.SetRaycastTarget(touchTarget);
    return image;
}

engine::ui::Label& AddLabel(engine::Node& parent, const std::string& name, const std::string& text, float x, float y, float width,
                            float height) {
    auto& label = Place(parent, name, x, y, width, height).AddComponent<engine::ui::Label>();
    label.SetText(text);
    // The text takes no touches, so it does not block what lies beneath it.
    label.SetRaycastTarget(false);
    return label;
}

engine::ui::Button& AddButton(engine::Node& parent, const std::string& name, const std::string& caption, float x, float y,
                              float width, float height, engine::Color face) {
    // The picture keeps its default touch target, since the face has to receive the button's
    // touches.
    auto& image = AddPicture(parent, name, x, y, width, height);
    image.SetColor(face);
    // The radius grows with the height up to a cap: 100 gives 30, and from 120 on it stays 36.
    image.SetCornerRadius(std::min(height * 0.3f, 36.0f));
    auto& button = image.GetNode().AddComponent<engine::ui::Button>();
    auto& label = Fill(image.GetNode(), "Caption").AddComponent<engine::ui::Label>();
    label.SetText(caption);
    label.SetColor(CAPTION_INK);
    // A height of 100 gives size 38; the cap of 48 is reached at a height of about 126.
    label.SetFontSize(std::min(48.0f, height * 0.38f));
    label.SetRaycastTarget(false);
    return button;
}

} // namespace monetisation::layout
