/*
 * Builds a canvas and places pictures on it by screen coordinates, so a test can work out where to
 * click. The nodes belong to the engine's scene and the struct holds references, so the engine
 * must outlive it. Picture turns a screen position into an offset from its parent and returns the
 * new Image, whose node can in turn be a parent.
 */
#pragma once

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <string>

// A screen canvas in the persistent scene, with helpers that place pictures on it in pixels.
struct UiScene {
    engine::Engine& engine;
    engine::Node& canvas;

    explicit UiScene(engine::Engine& e) : engine(e), canvas(MakeCanvas(e)) {}

    static engine::Node& MakeCanvas(engine::Engine& e) {
        auto& node = e.Scenes().PersistentScene().CreateNode("Canvas");
        node.AddComponent<engine::ui::Canvas>();
        node.AddComponent<engine::ui::RectTransform>();
        return node;
    }
    // A picture whose lower-left corner is at (x, y) on the screen.
    engine::ui::Image& Picture(engine::Node& parent, const std::string& name, float x, float y, float w, float h) {
        auto& node = parent.CreateChild(name);
        auto& rect = node.AddComponent<engine::ui::RectTransform>();
        // The parent must already have a RectTransform. Offsets count from its lower-left corner:
        // a child wanted at 450 in a parent at 400 gets 50.
        auto* parentRect = parent.GetComponent<engine::ui::RectTransform>();
        const engine::Vec2 origin = parentRect->LocalToWorld(parentRect->GetRect().Min());
        rect.SetAnchors({0, 0}, {0, 0});
        rect.SetPivot({0, 0});
        rect.SetSizeDelta({w, h});
        rect.SetAnchoredPosition({x - origin.x, y - origin.y});
        return node.AddComponent<engine::ui::Image>();
    }
    engine::ui::Image& Picture(const std::string& name, float x, float y, float w, float h) { return Picture(canvas, name, x, y, w, h); }
    engine::ui::Image& FullScreen(const std::string& name) { return Picture(name, 0, 0, 1080, 1920); }
};
