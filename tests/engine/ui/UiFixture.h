/*
 * Gives UI tests an engine with one canvas in its persistent scene, places pictures on it by
 * screen position and moves time on in fixed steps. The members initialise in declaration order
 * and the references all reach back to the engine, so it has to stay first.
 */
#pragma once

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// A screen-sized canvas at scale 1, so canvas units are screen pixels.
class UiFixture : public ::testing::Test {
protected:
    // A power of two, so adding frames up brings no rounding: 64 of them make exactly one second.
    static constexpr double FRAME = 1.0 / 64;

    engine::Engine engine;
    engine::Node& canvasNode = engine.Scenes().PersistentScene().CreateNode("Canvas");
    engine::ui::Canvas& canvas = canvasNode.AddComponent<engine::ui::Canvas>();
    engine::ui::RectTransform& canvasRect = canvasNode.AddComponent<engine::ui::RectTransform>();

    // A picture with its lower-left corner at (x, y) in screen pixels.
    engine::ui::Image& Box(engine::Node& parent, const std::string& name, float x, float y, float w, float h) {
        auto& node = parent.CreateChild(name);
        auto& rect = node.AddComponent<engine::ui::RectTransform>();
        // The parent needs its RectTransform before a box goes into it, as its corner is read
        // here.
        auto* parentRect = parent.GetComponent<engine::ui::RectTransform>();
        const engine::Vec2 parentMin = parentRect->LocalToWorld(parentRect->GetRect().Min());
        rect.SetAnchors({0, 0}, {0, 0});
        rect.SetPivot({0, 0});
        rect.SetSizeDelta({w, h});
        // Anchors and pivot sit at the lower-left corners, so the position is an offset from the
        // parent's: x = 130 in a parent starting at 100 gives 30.
        rect.SetAnchoredPosition({x - parentMin.x, y - parentMin.y});
        return node.AddComponent<engine::ui::Image>();
    }
    engine::ui::Image& Box(const std::string& name, float x, float y, float w, float h) { return Box(canvasNode, name, x, y, w, h); }

    void Frame() { engine.Step(FRAME); }
};
