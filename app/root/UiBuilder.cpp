/*
 * Creates UI nodes in code and hands back the node, or the component the caller goes on
 * configuring. Panel and FullScreen are the two layouts: a box of fixed size at a canvas position,
 * or a rectangle stretched over its parent. The image, label and button helpers add their
 * components on top of one of these. Nothing is kept here between calls.
 */
#include "app/root/UiBuilder.h"

#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace app {

engine::Node& UiBuilder::Canvas(engine::Scene& scene, const std::string& name, int sortOrder) {
    auto& node = scene.CreateNode(name);
    node.AddComponent<engine::ui::RectTransform>();
    node.AddComponent<engine::ui::Canvas>().SetSortOrder(sortOrder);
    return node;
}

engine::Node& UiBuilder::FullScreen(engine::Node& parent, const std::string& name) {
    auto& node = parent.CreateChild(name);
    auto& rect = node.AddComponent<engine::ui::RectTransform>();
    // Anchors on opposite corners with zero offsets tie the rectangle to the parent's edges, so it
    // follows the parent's size.
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetOffsetMin({0, 0});
    rect.SetOffsetMax({0, 0});
    return node;
}

engine::Node& UiBuilder::Panel(engine::Node& parent, const std::string& name, float x, float y, float w, float h) {
    auto& node = parent.CreateChild(name);
    auto& rect = node.AddComponent<engine::ui::RectTransform>();
    auto* parentRect = parent.GetComponent<engine::ui::RectTransform>();
    // Canvas pixels become an offset from the parent's lower-left corner: with that corner at
    // (100, 200), x = 150 and y = 260 give (50, 60). A parent without a RectTransform counts as
    // lying at the origin. The corner is read once, so place the parent before adding children.
    const engine::Vec2 origin = parentRect ? parentRect->LocalToWorld(parentRect->GetRect().Min()) : engine::Vec2{};
    rect.SetAnchors({0, 0}, {0, 0});
    rect.SetPivot({0, 0});
    rect.SetSizeDelta({w, h});
    rect.SetAnchoredPosition({x - origin.x, y - origin.y});
    return node;
}

engine::ui::Image& UiBuilder::Image(engine::Node& parent, const std::string& name, float x, float y, float w, float h, engine::Color color) {
    auto& image = Panel(parent, name, x, y, w, h).AddComponent<engine::ui::Image>();
    image.SetColor(color);
    return image;
}

engine::ui::Image& UiBuilder::FullScreenImage(engine::Node& parent, const std::string& name, engine::Color color) {
    auto& image = FullScreen(parent, name).AddComponent<engine::ui::Image>();
    image.SetColor(color);
    return image;
}

engine::ui::Label& UiBuilder::Label(engine::Node& parent, const std::string& name, const std::string& text, float x, float y, float w,
                                    float h) {
    auto& label = Panel(parent, name, x, y, w, h).AddComponent<engine::ui::Label>();
    label.SetText(text);
    label.SetRaycastTarget(false);
    return label;
}

engine::ui::Button& UiBuilder::Button(engine::Node& parent, const std::string& name, const std::string& caption, float x, float y, float w,
                                      float h) {
    auto& image = Image(parent, name, x, y, w, h);
    auto& button = image.GetNode().AddComponent<engine::ui::Button>();
    // The caption is a child covering the picture, so it must refuse raycasts for presses to reach
    // the button beneath.
    auto& label = FullScreen(image.GetNode(), "Caption").AddComponent<engine::ui::Label>();
    label.SetText(caption);
    label.SetRaycastTarget(false);
    return button;
}

} // namespace app
