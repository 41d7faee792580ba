/*
 * Builds the star objects in code, joins them by reference and binds them in the container.
 * BuildStarServices comes first: its result goes to BindStarServices, and its animator is what
 * BuildStarCounter needs for the flight of the stars. Both builders switch their node off before
 * adding components and on again at the end, so a component wakes only when its references are
 * set.
 */
#include "meta/StarServices.h"

#include "engine/core/Node.h"
#include "engine/di/Container.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIGroup.h"
#include "meta/CollectAnimator.h"
#include "meta/CollectionMemory.h"
#include "meta/Collector.h"
#include "meta/FlyAnimation.h"
#include "meta/SparkleAnimation.h"
#include "meta/SparkleEffect.h"
#include "meta/StarCounter.h"

namespace meta {

StarServices BuildStarServices(engine::Node& parent) {
    engine::Node& node = parent.CreateChild("Stars");
    // Must come before the first AddComponent; otherwise the collector and the sparkles could wake
    // while their pointers to the memory and the animator are still empty.
    node.SetActive(false);
    auto& memory = node.AddComponent<CollectionMemory>();
    auto& animator = node.AddComponent<CollectAnimator>();
    auto& collector = node.AddComponent<Collector>();
    collector.m_memory = &memory;
    collector.m_animator = &animator;
    auto& sparkle = node.AddComponent<SparkleAnimation>();
    sparkle.m_collectAnimator = &animator;
    sparkle.m_particleSystem = &node.CreateChild("Sparkle").AddComponent<SparkleEffect>();
    node.SetActive(true);
    return {&memory, &animator, &collector};
}

void BindStarServices(engine::Container& container, const StarServices& services) {
    // The container is given the objects that already live on the node, not told to make new ones.
    // Each reference is dereferenced here, so all three must be set.
    container.BindInterfacesAndSelfTo<CollectionMemory, ICollection>().FromExisting(*services.memory);
    container.BindInterfacesAndSelfTo<CollectAnimator, ICollectAnimator>().FromExisting(*services.animator);
    container.BindInterfacesAndSelfTo<Collector, ICollector>().FromExisting(*services.collector);
}

StarCounter& BuildStarCounter(engine::Node& canvas, CollectAnimator& animator) {
    engine::Node& node = canvas.CreateChild("StarCounter");
    // Wakes once wired, also when built outside a scene build.
    node.SetActive(false);
    auto& rect = node.AddComponent<engine::ui::RectTransform>();
    // Both anchors are the same point, the top centre, so the size delta below is the full size of
    // the box. The three slots span 370 units (-185 to 185) and fit into its width of 420.
    rect.SetAnchors({0.5f, 1}, {0.5f, 1});
    rect.SetPivot({0.5f, 1});
    rect.SetSizeDelta({420, 140});
    rect.SetAnchoredPosition({0, -170});
    auto& group = node.AddComponent<engine::ui::UIGroup>();
    // Hidden by alpha and not by switching the node off, so the counter is awake to hear the level
    // start and fade itself in.
    group.SetAlpha(0);
    // The counter only shows; touches go through it to the level.
    group.SetBlocksTouches(false);
    group.SetInteractable(false);

    auto& counter = node.AddComponent<StarCounter>();
    counter.m_group = &group;
    counter.m_emptyStar = engine::ui::MakeSprite("star_empty");
    counter.m_fullStar = engine::ui::MakeSprite("star_full");
    auto& fly = node.AddComponent<FlyAnimation>();
    fly.m_canvas = canvas.GetComponentInParent<engine::ui::Canvas>();
    fly.m_collectAnimator = &animator;
    for (int i = 0; i < 3; ++i) {
        engine::Node& slot = node.CreateChild("Slot" + std::to_string(i + 1));
        auto& slotRect = slot.AddComponent<engine::ui::RectTransform>();
        slotRect.SetSizeDelta({110, 110});
        // Taking 1 from the index centres the row: x is -130, 0 and 130, which leaves 20 units
        // between slots 110 wide.
        slotRect.SetAnchoredPosition({static_cast<float>(i - 1) * 130.0f, 0});
        auto& image = slot.AddComponent<engine::ui::Image>();
        image.SetSprite(counter.m_emptyStar);
        image.SetRaycastTarget(false);
        // The picture and the flight target of a slot share the index i; keep the two arrays in
        // step.
        counter.m_stars[i] = &image;
        fly.m_endPositions[i] = &slotRect;
    }
    engine::Node& count = node.CreateChild("Count");
    auto& countRect = count.AddComponent<engine::ui::RectTransform>();
    countRect.SetSizeDelta({200, 40});
    countRect.SetAnchoredPosition({0, -85});
    auto& label = count.AddComponent<engine::ui::Label>();
    // Stands until the first level start, when the counter writes the real amount.
    label.SetText("0/3");
    label.SetCaption("Stars");
    label.SetRaycastTarget(false);
    counter.m_countLabel = &label;
    node.SetActive(true);
    return counter;
}

} // namespace meta
