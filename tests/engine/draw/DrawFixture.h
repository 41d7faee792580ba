#pragma once

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/draw/Font.h"
#include "engine/draw/FrameRenderer.h"
#include "engine/draw/SpriteLibrary.h"
#include "engine/gfx/Image.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

// A screen-sized canvas (1080 x 1920 canvas units are screen pixels) drawn
// into a frame of half that size, and ways to read the frame back.
class DrawFixture : public ::testing::Test {
protected:
    static constexpr float SCALE = 0.5f;

    DrawFixture();
    ~DrawFixture() override;

    // A picture with its lower-left corner at (x, y) in screen pixels.
    engine::ui::Image& Box(engine::Node& parent, const std::string& name, float x, float y, float w, float h, engine::Color color);
    engine::ui::Image& Box(const std::string& name, float x, float y, float w, float h, engine::Color color) {
        return Box(canvasNode, name, x, y, w, h, color);
    }
    static std::shared_ptr<engine::gfx::Image> Solid(int w, int h, engine::Color color);

    // Renders and reads the frame back.
    void Draw();
    // The frame's colour at a screen point.
    engine::Color At(float x, float y) const;
    // How many pixels of the rectangle (screen pixels) differ from the colour.
    int CountNot(engine::Color color, float x, float y, float w, float h) const;

    std::filesystem::path spriteFolder;
    engine::Engine engine;
    engine::Node& canvasNode = engine.Scenes().PersistentScene().CreateNode("Canvas");
    engine::ui::Canvas& canvas = canvasNode.AddComponent<engine::ui::Canvas>();
    engine::ui::RectTransform& canvasRect = canvasNode.AddComponent<engine::ui::RectTransform>();
    engine::draw::SpriteLibrary sprites;
    std::unique_ptr<engine::draw::Font> font = engine::draw::Font::FindChinese();
    engine::draw::FrameRenderer renderer{sprites, *font, 540, 960};
    std::shared_ptr<engine::gfx::Image> frame;
    int frames = 0;
};

bool Near(engine::Color a, engine::Color b, float tolerance = 0.02f);
