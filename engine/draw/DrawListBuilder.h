#pragma once

#include "engine/draw/DrawCommand.h"
#include "engine/skeleton/SkeletonDrawItem.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {
class Component;
class Node;
} // namespace engine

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
// sort order (canvases on root objects), clipped by the masks above them. It walks each tree once, top
// down, carrying the groups' opacity and the masks along, and remembers what
// each component is, so that a frame costs few type checks.
class DrawListBuilder {
public:
    explicit DrawListBuilder(SpriteLibrary& sprites) : sprites_(sprites) {}

    void Build(std::vector<DrawCommand>& out);

private:
    void AddScene(std::vector<DrawCommand>& out);
    void AddUi(std::vector<DrawCommand>& out);
    enum class Kind : std::uint8_t { Other, Rect, Image, RawImage, Label, UiSkeleton, OtherGraphic, Group, Mask, SceneSprite, SceneSkeleton };
    struct Clip {
        const ui::Mask* mask;
        ui::Affine2 transform;
        ui::Rect rect;
    };
    struct KnownKind {
        std::weak_ptr<Component> component;
        Kind kind;
    };
    Kind KindOf(const std::shared_ptr<Component>& component);
    void WalkScene(const Node& node, std::vector<const Component*>& found);
    // Walks a UI tree with the parent's rectangle and world placement.
    void WalkUi(const Node& node, float alpha, const ui::Rect& parentRect, const ui::Affine2& parentWorld, bool root,
                std::vector<DrawCommand>& out);
    void AddGraphic(const ui::Graphic& graphic, Kind kind, Color color, const ui::Affine2& transform, ui::Rect rect,
                    std::vector<DrawCommand>& out);
    void AddImage(const ui::Image& image, const ui::Affine2& transform, ui::Rect rect, Color color, std::vector<DrawCommand>& out);
    void AddRawImage(const ui::RawImage& image, const ui::Affine2& transform, ui::Rect rect, Color color, std::vector<DrawCommand>& out);
    void AddLabel(const ui::Label& label, const ui::Affine2& transform, ui::Rect rect, Color color, std::vector<DrawCommand>& out);
    void AddSkeletonItems(const std::vector<skeleton::SkeletonDrawItem>& items, const ui::Affine2& transform, std::vector<DrawCommand>& out);
    // Fills the texture and its shown part from the sprite; false when the sprite has no picture.
    bool ResolveSprite(const ui::Sprite& sprite, DrawCommand& command);
    // Brings the clips in force up to the masks above the graphic about to be drawn.
    void SyncClips(std::vector<DrawCommand>& out);

    SpriteLibrary& sprites_;
    std::vector<const ui::Mask*> clips_; // the clips pushed in the command list
    std::vector<Clip> chain_;            // the masks above the node being walked
    std::unordered_map<const Component*, KnownKind> kinds_;
    int builds_ = 0;
};

} // namespace engine::draw
