/*
 * Builds two pieces of interface in code: the unboxing overlay and the gift button on the start
 * screen. Each function lays out its nodes under an inactive parent, adds the components, fills in
 * their references and only then activates the parent. BuildUnboxing comes first, because
 * BuildGiftButton needs its transition to give to the controller.
 */
#include "rewards/GiftBuilders.h"

#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "rewards/GiftAnimation.h"
#include "rewards/GiftButtonController.h"
#include "rewards/GiftCountdown.h"
#include "rewards/TapListener.h"
#include "rewards/UnboxingTransition.h"

namespace rewards {

using engine::ui::Layout;

UnboxingTransition& BuildUnboxing(engine::Node& canvas, std::shared_ptr<screens::ScreenReference> albumScreen) {
    auto& root = Layout::Stretch(canvas, "Unboxing").GetNode();
    // Kept inactive until the end, so that the transition is not enabled with its references still
    // unset.
    root.SetActive(false);
    auto& backdrop = Layout::Picture(root, "TapCatcher", Layout::WIDTH / 2, Layout::HEIGHT / 2, Layout::WIDTH, Layout::HEIGHT, {0, 0, 0, 0.6f});
    auto& tap = backdrop.GetNode().AddComponent<TapListener>();
    auto& caption = Layout::Text(backdrop.GetNode(), "Caption", Layout::WIDTH / 2, 260, 1000, 120, "", 52);
    auto& paper = Layout::Picture(root, "Paper", Layout::WIDTH / 2, Layout::HEIGHT / 2 + 80, 500, 1000, {1, 1, 1, 1});
    // The paper, picture and lines ignore raycasts, so a tap on them reaches the full-screen
    // backdrop and its TapListener.
    paper.SetRaycastTarget(false);
    auto& picture = Layout::Stretch(paper.GetNode(), "Picture");
    // Leaves a 10-unit margin on each side: the 500 by 1000 paper holds a 480 by 980 picture.
    picture.SetSizeDelta({-20, -20});
    auto& image = picture.GetNode().AddComponent<engine::ui::RawImage>();
    image.SetRaycastTarget(false);
    // As a stretched child of the picture, the lines keep exactly its size and place.
    auto& lines = Layout::Stretch(picture.GetNode(), "Lines").GetNode().AddComponent<engine::ui::RawImage>();
    lines.SetRaycastTarget(false);

    auto& transition = root.AddComponent<UnboxingTransition>();
    transition.m_albumScreen = std::move(albumScreen);
    transition.m_tapListener = &tap;
    transition.m_paper = &paper.GetRectTransform();
    transition.m_paperImage = &image;
    transition.m_paperLines = &lines;
    transition.m_caption = &caption;
    root.SetActive(true);
    return transition;
}

GiftButtonController& BuildGiftButton(engine::Node& startScreenRoot, UnboxingTransition& transition) {
    // In the free band between the start button and the tabs: the hero and his skin
    // buttons stand above the start button, and the box must not hide him.
    auto& holder = Layout::Rect(startScreenRoot, "Gift", Layout::WIDTH / 2, 590, 320, 330).GetNode();
    holder.SetActive(false);
    // Shown only while a countdown is armed; the controller beside it decides.
    auto& root = Layout::Stretch(holder, "Content").GetNode();
    root.SetActive(false);
    // Centred on the box and 50 units larger, the glow shows 25 units beyond each edge.
    auto& glow = Layout::Picture(root, "Glow", 160, 200, 250, 250, {1, 0.9f, 0.4f, 0.5f});
    glow.SetCornerRadius(125); // a round halo behind the box
    glow.SetRaycastTarget(false);
    // A wrapped present, its word on a band across its foot.
    auto& box = Layout::Picture(root, "GiftBox", 160, 200, 200, 200);
    box.SetSprite(engine::ui::MakeSprite("icon_gift_1"));
    auto& button = box.GetNode().AddComponent<engine::ui::Button>();
    auto& band = Layout::Picture(box.GetNode(), "CaptionBand", 100, 30, 200, 60, {0, 0, 0, 0.55f});
    band.SetCornerRadius(12);
    // The band covers the lowest 60 units of the button; ignoring raycasts, it lets taps there
    // through to the box.
    band.SetRaycastTarget(false);
    Layout::Text(box.GetNode(), "Caption", 100, 30, 200, 60, "Gift", 40);
    // Spans heights 5 to 75, ending just where the glow begins.
    auto& countdown = Layout::Text(root, "Countdown", 160, 40, 320, 70, "", 48);

    auto& animation = root.AddComponent<GiftAnimation>();
    animation.m_box = &box.GetNode();
    animation.m_glow = &glow;
    auto& timer = root.AddComponent<GiftCountdown>();
    timer.m_text = &countdown;
    // Sits on the holder, not on the content node, so that it stays active while the content is
    // hidden.
    auto& controller = holder.AddComponent<GiftButtonController>();
    controller.m_button = &button;
    controller.m_root = &root;
    controller.m_transition = &transition;
    controller.m_transitionOrigin = &box.GetNode();
    controller.m_animation = &animation;
    // Activates only the holder; the content stays hidden until the controller shows it.
    holder.SetActive(true);
    return controller;
}

} // namespace rewards
