#pragma once

#include "engine/draw/DrawCommand.h"
#include "engine/draw/DrawListBuilder.h"
#include "engine/draw/SurfaceCache.h"
#include "engine/gfx/Device.h"

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace engine::draw {

class Font;
class SpriteLibrary;

// Draws what the running engine shows (the story scene through the main
// camera, then the UI canvases) into one frame of any size: the screen of the
// input layer is scaled to fill it. Only the parts of the frame where the list
// of draw commands changed since the last frame are drawn again, so a frame
// in which nothing moved costs little more than walking the scene.
class FrameRenderer {
public:
    FrameRenderer(SpriteLibrary& sprites, const Font& font, int width = 1080, int height = 1920);
    ~FrameRenderer();
    FrameRenderer(const FrameRenderer&) = delete;
    FrameRenderer& operator=(const FrameRenderer&) = delete;

    void SetSize(int width, int height);
    int Width() const { return width_; }
    int Height() const { return height_; }

    // Brings the frame up to date; answers the area drawn again, in frame
    // pixels with the origin at the top-left (empty when nothing changed).
    gfx::RectInt Render();
    // The next Render draws the whole frame.
    void Invalidate() { fullRedraw_ = true; }

    // The frame: premultiplied 32-bit ARGB words, top row first.
    const std::uint8_t* Data() const;
    int Stride() const;
    // The frame as an image of the graphics device (RGBA, bottom row first).
    std::shared_ptr<gfx::Image> ReadPixels() const;

    const std::vector<DrawCommand>& Commands() const { return current_; }
    // Commands drawn by the last Render.
    int DrawnCommands() const { return drawn_; }

private:
    struct Box {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        bool Empty() const { return x1 <= x0 || y1 <= y0; }
    };
    void ComputeBounds(const std::vector<DrawCommand>& commands, std::vector<Box>& bounds) const;
    Box DeviceBox(const DrawCommand& command, ui::Rect rect) const;
    void Draw(const std::vector<Box>& dirty);
    void DrawCommandNow(const DrawCommand& command);
    void DrawPicture(const DrawCommand& command);
    void DrawText(const DrawCommand& command, const std::string& text, float fontSize, Color color);
    void DrawPlaceholder(const DrawCommand& command);

    SpriteLibrary& sprites_;
    const Font& font_;
    DrawListBuilder builder_;
    SurfaceCache surfaces_;
    int width_ = 0;
    int height_ = 0;
    cairo_surface_t* surface_ = nullptr;
    cairo_t* cr_ = nullptr;
    cairo_matrix_t device_{};
    Vec2 screen_{};
    bool fullRedraw_ = true;
    int drawn_ = 0;
    std::vector<DrawCommand> current_;
    std::vector<DrawCommand> next_;
    std::vector<Box> currentBounds_;
    std::vector<Box> nextBounds_;
};

} // namespace engine::draw
