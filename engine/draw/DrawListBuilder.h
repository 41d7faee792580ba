#pragma once

#include "engine/draw/DrawCommand.h"
#include "engine/skeleton/SkeletonDrawItem.h"

#include <vector>

namespace engine::ui {
class Graphic;
class Image;
class Label;
class Mask;
class RawImage;
struct Sprite;
} // namespace engine::ui

namespace engine::draw {

class SpriteLibrary;

// Turns what the running engine shows into draw commands: the story scene of
// every loaded scene through the main camera (pictures and skeletons by
// sorting order, then in tree order), then the UI graphics of every canvas in
// sort order, clipped by the masks above them.
class DrawListBuilder {
public:
    explicit DrawListBuilder(SpriteLibrary& sprites) : sprites_(sprites) {}

    void Build(std::vector<DrawCommand>& out);

private:
    void AddScene(std::vector<DrawCommand>& out);
    void AddUi(std::vector<DrawCommand>& out);
    void AddGraphic(const ui::Graphic& graphic, std::vector<DrawCommand>& out);
    void AddImage(const ui::Image& image, const ui::Affine2& transform, ui::Rect rect, Color color, std::vector<DrawCommand>& out);
    void AddRawImage(const ui::RawImage& image, const ui::Affine2& transform, ui::Rect rect, Color color, std::vector<DrawCommand>& out);
    void AddLabel(const ui::Label& label, const ui::Affine2& transform, ui::Rect rect, Color color, std::vector<DrawCommand>& out);
    void AddSkeletonItems(const std::vector<skeleton::SkeletonDrawItem>& items, const ui::Affine2& transform, std::vector<DrawCommand>& out);
    // Fills the texture and its shown part from the sprite; false when the sprite has no picture.
    bool ResolveSprite(const ui::Sprite& sprite, DrawCommand& command);
    void SyncClips(const ui::Graphic& graphic, std::vector<DrawCommand>& out);

    SpriteLibrary& sprites_;
    std::vector<const ui::Mask*> clips_;
    std::vector<const ui::Mask*> chain_;
};

} // namespace engine::draw
