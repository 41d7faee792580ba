/*
 * Turns the running engine's scenes into the ordered command list of one frame: a full-screen
 * fill, then world sprites and skeletons, then the canvases on top. AddScene collects world
 * components with WalkScene and sorts them, while AddUi sends each canvas through WalkUi, which
 * carries opacity and placement down the tree and passes graphics to AddGraphic. Pictures get
 * their texture in ResolveSprite and become placeholders when it finds none. The cache of
 * component kinds lives across builds; the two clip stacks serve one UI pass.
 */
#include "engine/draw/DrawListBuilder.h"

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/draw/SpriteLibrary.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/RenderTarget.h"
#include "engine/gfx/ShaderProperty.h"
#include "engine/input/Input.h"
#include "engine/render/Camera2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/skeleton/SkeletonComponent.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine::draw {

namespace {

// Gives the first of the three types the reference yields, or null when it yields none.
std::shared_ptr<const gfx::Texture> TextureOf(const ui::TextureRef& ref) {
    if (auto image = ref.As<gfx::Image>()) return image;
    if (auto target = ref.As<gfx::RenderTarget>()) return target;
    return ref.As<gfx::Texture>();
}

// The map that sends the rectangle (0, 0, w, h) onto the quad with these corners
// (bottom-left, top-left, top-right, bottom-right).
ui::Affine2 QuadMap(const std::array<Vec2, 4>& corners, float w, float h) {
    // Two edges and one corner fix the map, so the top-right corner is not read and the quad is
    // taken as a parallelogram. With bottom-left (10, 20), top-left (10, 60), bottom-right (110,
    // 20), w = 50 and h = 40, x is (2, 0) and y is (0, 1), and the point (50, 40) lands on (110,
    // 60).
    const Vec2 x = (corners[3] - corners[0]) / w;
    const Vec2 y = (corners[1] - corners[0]) / h;
    return {x.x, x.y, y.x, y.y, corners[0].x, corners[0].y};
}

// Rebuilds the camera's projection as a matrix from where the origin and the two unit points land.
// If the origin lands on (960, 540) and (1, 0) on (1060, 540), the x column is (100, 0).
ui::Affine2 CameraMap(const render::Camera2D& camera) {
    const Vec2 o = camera.WorldToScreenPoint({0, 0});
    const Vec2 x = camera.WorldToScreenPoint({1, 0}) - o;
    const Vec2 y = camera.WorldToScreenPoint({0, 1}) - o;
    return {x.x, x.y, y.x, y.y, o.x, o.y};
}

// The transition mask's material names its threshold "_MaskValue" and may give the cut pattern as "_MaskTex".
void ReadCut(const ui::Graphic& graphic, DrawCommand& command) {
    auto material = graphic.Material().As<gfx::Material>();
    if (!material) return;
    static const int MASK_VALUE = gfx::ShaderProperty::ID("_MaskValue");
    static const int MASK_TEX = gfx::ShaderProperty::ID("_MaskTex");
    // Without the threshold property the command keeps NO_CUT, minus infinity, which every cut
    // value exceeds, so nothing is cut away.
    if (!material->HasProperty(MASK_VALUE)) return;
    command.cutThreshold = material->GetFloat(MASK_VALUE);
    if (auto texture = material->GetTextureRef(MASK_TEX)) {
        command.cutTexture = texture.get();
        // The version makes commands compare unequal when the pixels change behind an unchanged
        // texture pointer.
        command.cutVersion = texture->ContentVersion();
        command.keepCutTexture = std::move(texture);
    }
}

} // namespace

// Later commands cover earlier ones, so the scene has to go in before the UI. Cache entries of
// dead components are dropped on every 600th build; until then they cost only memory, because
// KindOf checks whose entry it has found.
void DrawListBuilder::Build(std::vector<DrawCommand>& out) {
    out.clear();
    // Forget the components that are gone now and then.
    if (++builds_ % 600 == 0) std::erase_if(kinds_, [](const auto& entry) { return entry.second.component.expired(); });
    AddScene(out);
    AddUi(out);
}

DrawListBuilder::Kind DrawListBuilder::KindOf(const std::shared_ptr<Component>& component) {
    auto it = kinds_.find(component.get());
    // The same address may hold a new component once the old one is gone.
    if (it != kinds_.end() && !it->second.component.owner_before(component) && !component.owner_before(it->second.component)) {
        // Neither side ordering before the other means both share one control block. The cached
        // weak reference keeps that block from being reused, so a new component at an old address
        // never passes for the old one.
        return it->second.kind;
    }
    const Component* c = component.get();
    Kind kind = Kind::Other;
    // The first match wins, so the concrete graphics have to be tested before their base
    // ui::Graphic, which would otherwise claim them all as OtherGraphic. The casts run once per
    // component, and later frames read the cached kind.
    if (dynamic_cast<const ui::RectTransform*>(c)) kind = Kind::Rect;
    else if (dynamic_cast<const ui::Image*>(c)) kind = Kind::Image;
    else if (dynamic_cast<const ui::Label*>(c)) kind = Kind::Label;
    else if (dynamic_cast<const ui::RawImage*>(c)) kind = Kind::RawImage;
    else if (dynamic_cast<const skeleton::SkeletonGraphic*>(c)) kind = Kind::UiSkeleton;
    else if (dynamic_cast<const ui::Graphic*>(c)) kind = Kind::OtherGraphic;
    else if (dynamic_cast<const ui::UIGroup*>(c)) kind = Kind::Group;
    else if (dynamic_cast<const ui::Mask*>(c)) kind = Kind::Mask;
    else if (dynamic_cast<const render::SpriteRenderer*>(c)) kind = Kind::SceneSprite;
    else if (dynamic_cast<const skeleton::SkeletonComponent*>(c)) kind = Kind::SceneSkeleton;
    kinds_[c] = {component, kind};
    return kind;
}

void DrawListBuilder::WalkScene(const Node& node, std::vector<const Component*>& found) {
    // An inactive node hides its whole subtree, whereas a disabled component below is skipped
    // alone.
    if (!node.ActiveSelf() || node.IsDestroyed()) return;
    for (const auto& component : node.Components()) {
        if (component->IsDestroyed() || !component->Enabled()) continue;
        const Kind kind = KindOf(component);
        if (kind == Kind::SceneSprite || kind == Kind::SceneSkeleton) found.push_back(component.get());
        // UI trees are drawn over the scene, canvas by canvas.
        if (kind == Kind::Rect) return;
    }
    // Parents are collected before their children and siblings in order; the stable sort in
    // AddScene keeps this sequence among equal sorting orders.
    for (const auto& child : node.Children()) WalkScene(*child, found);
}

// Fills in the picture fields of the command from the sprite's own texture or, if it has none,
// from the library by name. On false the command is untouched, and the caller decides what to show
// instead.
bool DrawListBuilder::ResolveSprite(const ui::Sprite& sprite, DrawCommand& command) {
    std::shared_ptr<const gfx::Texture> texture = sprite.texture ? TextureOf(sprite.texture) : sprites_.Find(sprite.name);
    if (!texture || texture->Empty()) return false;
    command.texture = texture.get();
    command.version = texture->ContentVersion();
    // A rect with no size in either direction stands for the whole texture.
    const bool whole = sprite.rect.width <= 0 && sprite.rect.height <= 0;
    command.source = whole ? ui::Rect{0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())} : sprite.rect;
    command.border = sprite.border;
    // Moved last, since the lines above still read through the pointer.
    command.keepTexture = std::move(texture);
    return true;
}

void DrawListBuilder::AddScene(std::vector<DrawCommand>& out) {
    const Vec2 screen = Input::ScreenSize();
    const auto* running = Engine::TryCurrent();
    auto* camera = running ? render::Camera2D::Main(*running) : nullptr;
    DrawCommand clear;
    clear.kind = DrawCommand::Kind::Fill;
    clear.rect = {0, 0, screen.x, screen.y};
    clear.color = camera ? camera->BackgroundColor() : Color::Black();
    // Forced opaque, so the fill covers the whole screen whatever alpha the camera's background
    // has.
    clear.color.a = 1;
    out.push_back(clear);
    // Without a main camera the frame is black below the UI, and no world component is drawn.
    if (!camera) return;
    const ui::Affine2 view = CameraMap(*camera);

    struct Item {
        int order;
        const Component* component;
    };
    std::vector<const Component*> found;
    auto* engine = Engine::TryCurrent();
    if (!engine) return;
    auto& scenes = engine->Scenes();
    // Index -1 stands for the persistent scene, which SceneCount leaves out; it is walked first
    // and so lies below the others at equal order.
    for (int i = -1; i < scenes.SceneCount(); ++i) {
        const Scene& scene = i < 0 ? scenes.PersistentScene() : scenes.GetSceneAt(i);
        for (const auto& root : scene.RootNodes()) WalkScene(*root, found);
    }
    std::vector<Item> items;
    items.reserve(found.size());
    for (auto* component : found) {
        auto* sprite = dynamic_cast<const render::SpriteRenderer*>(component);
        // A skeleton has no sorting order here and counts as 0: sprites with a negative order go
        // behind it, those with a positive one in front.
        items.push_back({sprite ? sprite->m_sortingOrder : 0, component});
    }
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.order < b.order; });
    for (const auto& item : items) {
        // Skeletons give their attachments' corners in the world already.
        if (auto* skeleton = dynamic_cast<const skeleton::SkeletonComponent*>(item.component)) {
            if (skeleton->IsValid()) AddSkeletonItems(skeleton->DrawItems(), view, out);
            continue;
        }
        const ui::Affine2 transform = view * ui::RectTransform::NodeToWorld(&item.component->GetNode());
        // The cast holds because WalkScene collects only two kinds and skeletons were dealt with
        // above.
        auto* renderer = static_cast<const render::SpriteRenderer*>(item.component);
        if (!renderer->m_sprite || renderer->m_color.a <= 0) continue;
        DrawCommand command;
        command.kind = DrawCommand::Kind::Picture;
        command.transform = transform;
        command.color = renderer->m_color;
        // One world unit square, kept for a placeholder whose picture size is unknown.
        Vec2 size{1, 1};
        if (ResolveSprite(*renderer->m_sprite, command)) {
            size = command.source.Size() / render::SpriteRenderer::PIXELS_PER_UNIT;
        } else {
            command.kind = DrawCommand::Kind::Placeholder;
            command.text = renderer->m_sprite->name;
        }
        // A size given in world units wins over the picture's own.
        if (renderer->m_size.x > 0 || renderer->m_size.y > 0) size = renderer->m_size;
        const Vec2 pivot = renderer->m_sprite->pivot;
        // Places the rectangle so that the pivot falls on the node's origin: pivot (0.5, 0) and
        // size (2, 1) give x = -1, y = 0, which centres the sprite above its node.
        command.rect = {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
        out.push_back(std::move(command));
    }
}

// Adds one command per visible attachment. The corners may already be in screen space or still in
// world space; the transform takes them the rest of the way, as the camera's view does for scene
// skeletons and the identity for UI ones.
void DrawListBuilder::AddSkeletonItems(const std::vector<skeleton::SkeletonDrawItem>& items, const ui::Affine2& transform,
                                       std::vector<DrawCommand>& out) {
    for (const auto& item : items) {
        if (item.color.a <= 0) continue;
        DrawCommand command;
        command.kind = DrawCommand::Kind::Picture;
        command.color = item.color;
        bool found = false;
        if (item.texture) {
            if (auto texture = TextureOf(item.texture)) {
                ui::Sprite sprite;
                sprite.texture = item.texture;
                // A rect counts pixels of its own texture, so it is taken over only when the item
                // draws that same texture; on a replaced one it would pick an unrelated region.
                if (item.sprite && item.sprite->texture == item.texture) sprite.rect = item.sprite->rect;
                found = ResolveSprite(sprite, command);
            }
        } else if (item.sprite) {
            found = ResolveSprite(*item.sprite, command);
        }
        // The quad is given by its corners; its local rectangle is the picture's size (or a unit square).
        const float w = found ? command.source.width : 1;
        const float h = found ? command.source.height : 1;
        if (!found) {
            command.kind = DrawCommand::Kind::Placeholder;
            command.text = item.sprite ? item.sprite->name : item.attachment;
        }
        command.rect = {0, 0, w, h};
        // QuadMap divides by the same w and h that the rectangle has, so the quad keeps its place
        // on screen whatever the picture's resolution.
        command.transform = transform * QuadMap(item.corners, w, h);
        out.push_back(std::move(command));
    }
}

// Brings the clips open in the list, clips_, in line with those the walk is inside, chain_, by
// keeping their common start. With clips_ at A, B, C and chain_ at A, D, it emits two pops and
// then a push of D. Because it runs when a graphic is about to be added, neighbours under one mask
// share a single push, and a mask with nothing to draw below it adds no commands.
void DrawListBuilder::SyncClips(std::vector<DrawCommand>& out) {
    std::size_t common = 0;
    while (common < clips_.size() && common < chain_.size() && clips_[common] == chain_[common].mask) ++common;
    for (std::size_t i = clips_.size(); i > common; --i) {
        DrawCommand pop;
        pop.kind = DrawCommand::Kind::PopClip;
        out.push_back(pop);
        clips_.pop_back();
    }
    for (std::size_t i = common; i < chain_.size(); ++i) {
        DrawCommand push;
        push.kind = DrawCommand::Kind::PushClip;
        push.transform = chain_[i].transform;
        push.rect = chain_[i].rect;
        out.push_back(push);
        clips_.push_back(chain_[i].mask);
    }
}

void DrawListBuilder::AddUi(std::vector<DrawCommand>& out) {
    std::vector<const ui::Canvas*> canvases;
    auto* engine = Engine::TryCurrent();
    if (!engine) return;
    auto& scenes = engine->Scenes();
    for (int i = -1; i < scenes.SceneCount(); ++i) {
        const Scene& scene = i < 0 ? scenes.PersistentScene() : scenes.GetSceneAt(i);
        for (const auto& root : scene.RootNodes()) {
            if (!root->ActiveSelf() || root->IsDestroyed()) continue;
            // Only a canvas on a root node starts a UI tree; WalkUi treats a canvas further down
            // as an ordinary node.
            if (auto* canvas = root->GetComponent<ui::Canvas>(); canvas && canvas->Enabled()) canvases.push_back(canvas);
        }
    }
    std::stable_sort(canvases.begin(), canvases.end(), [](auto* a, auto* b) { return a->SortOrder() < b->SortOrder(); });
    clips_.clear();
    chain_.clear();
    for (auto* canvas : canvases) WalkUi(canvas->GetNode(), 1.0f, {}, {}, true, out);
    // An empty chain makes the sync pop whatever is still open, so each push in the list has its
    // pop.
    chain_.clear();
    SyncClips(out);
}

// Draws a node's own graphics and then its children, so children lie on top. The alpha is the
// product of the groups above, and the parent's rectangle and matrix let each node be placed
// without climbing the tree again.
void DrawListBuilder::WalkUi(const Node& node, float alpha, const ui::Rect& parentRect, const ui::Affine2& parentWorld, bool root,
                             std::vector<DrawCommand>& out) {
    if (!node.ActiveSelf() || node.IsDestroyed()) return;
    const ui::Mask* mask = nullptr;
    const ui::RectTransform* rectTransform = nullptr;
    // Groups first: a group on a node fades that node's own graphics too.
    for (const auto& component : node.Components()) {
        if (component->IsDestroyed()) continue;
        const Kind kind = KindOf(component);
        if (kind == Kind::Rect) {
            // Taken before the enabled test, so a disabled RectTransform still places its node.
            rectTransform = static_cast<const ui::RectTransform*>(component.get());
        } else if (!component->Enabled()) {
            continue;
        } else if (kind == Kind::Group) {
            auto* group = static_cast<const ui::UIGroup*>(component.get());
            // Under a parent alpha of 0.5, a group of 0.4 gives 0.2, or 0.4 if it ignores its
            // parents.
            alpha = group->IgnoreParentGroups() ? group->Alpha() : alpha * group->Alpha();
        } else if (kind == Kind::Mask) {
            mask = static_cast<const ui::Mask*>(component.get());
        }
    }
    if (alpha <= 0.001f) return; // nothing below shows
    // The placement is worked out once per node, from the parent's.
    ui::Rect rect;
    ui::Affine2 world;
    if (root && rectTransform) {
        // The canvas root has no parent rectangle to be laid out in, so it reports its own rect
        // and world matrix.
        rect = rectTransform->GetRect();
        world = rectTransform->LocalToWorldMatrix();
    } else if (rectTransform) {
        rect = rectTransform->RectIn(parentRect);
        world = parentWorld * rectTransform->LocalMatrixIn(parentRect);
    } else {
        // A plain node among UI nodes has no rectangle: it moves, turns and scales its children,
        // which are then laid out against a default rect.
        const auto& t = node.transform;
        world = parentWorld * ui::Affine2::Placement(t.localPosition.XY(), t.localRotation, {t.localScale.x, t.localScale.y});
    }
    if (rectTransform) {
        for (const auto& component : node.Components()) {
            if (component->IsDestroyed() || !component->Enabled()) continue;
            const Kind kind = KindOf(component);
            // The range test needs the graphic kinds to stay together in the enum, from Image to
            // OtherGraphic.
            if (kind < Kind::Image || kind > Kind::OtherGraphic) continue;
            // Such a mask hides its node's graphics but still clips the children below.
            if (mask && !mask->ShowGraphic()) continue;
            auto* graphic = static_cast<const ui::Graphic*>(component.get());
            Color color = graphic->GetColor();
            color.a *= alpha;
            if (color.a > 0.001f) AddGraphic(*graphic, kind, color, world, rect, out);
        }
    }
    // Pushed only after the node's own graphics, so a mask clips its descendants and not itself.
    if (mask && rectTransform) chain_.push_back({mask, world, rect});
    for (const auto& child : node.Children()) WalkUi(*child, alpha, rect, world, false, out);
    // Tests the same condition as the push, which keeps the chain balanced for the siblings that
    // follow.
    if (mask && rectTransform) chain_.pop_back();
}

void DrawListBuilder::AddGraphic(const ui::Graphic& graphic, Kind kind, Color color, const ui::Affine2& transform, ui::Rect rect,
                                 std::vector<DrawCommand>& out) {
    switch (kind) {
    case Kind::UiSkeleton: {
        auto& skeleton = static_cast<const skeleton::SkeletonGraphic&>(graphic);
        if (!skeleton.IsValid()) return;
        SyncClips(out);
        // Skeletons give their attachments' corners in the world already.
        AddSkeletonItems(skeleton.DrawItems(), ui::Affine2{}, out);
        return;
    }
    case Kind::Image:
        SyncClips(out);
        AddImage(static_cast<const ui::Image&>(graphic), transform, rect, color, out);
        return;
    case Kind::RawImage:
        SyncClips(out);
        AddRawImage(static_cast<const ui::RawImage&>(graphic), transform, rect, color, out);
        return;
    case Kind::Label: {
        auto& label = static_cast<const ui::Label&>(graphic);
        // Left before the sync, so an empty label does not open or close clips.
        if (label.Text().empty()) return;
        SyncClips(out);
        AddLabel(label, transform, rect, color, out);
        return;
    }
    default: return; // a graphic of the game's own that the host does not know how to draw
    }
}

void DrawListBuilder::AddImage(const ui::Image& image, const ui::Affine2& transform, ui::Rect rect, Color color, std::vector<DrawCommand>& out) {
    DrawCommand command;
    command.transform = transform;
    command.color = color;
    command.type = image.GetType();
    command.cornerRadius = image.CornerRadius();
    // Other types keep the default fill fields, so fill settings that have no effect cannot make
    // two otherwise equal commands differ.
    if (command.type == ui::Image::Type::Filled) {
        if (image.FillAmount() <= 0) return;
        command.fillMethod = image.GetFillMethod();
        command.fillOrigin = image.FillOrigin();
        command.fillClockwise = image.FillClockwise();
        command.fillAmount = image.FillAmount();
    }
    ReadCut(image, command);
    const auto& sprite = image.GetSprite();
    if (!sprite) {
        command.kind = DrawCommand::Kind::Fill;
    } else if (ResolveSprite(*sprite, command)) {
        command.kind = DrawCommand::Kind::Picture;
        if (image.PreserveAspect() && command.source.width > 0 && command.source.height > 0) {
            // The largest rectangle of the picture's shape that fits, centred.
            const float scale = std::min(rect.width / command.source.width, rect.height / command.source.height);
            // For a 200 by 100 rect and a 50 by 50 source, the scale is min(4, 2) = 2, the size
            // 100 by 100, and the picture starts 50 to the right of the rect's left edge.
            const Vec2 size = command.source.Size() * scale;
            rect = {rect.x + (rect.width - size.x) / 2, rect.y + (rect.height - size.y) / 2, size.x, size.y};
        }
    } else {
        command.kind = DrawCommand::Kind::Placeholder;
        command.text = sprite->name;
    }
    command.rect = rect;
    out.push_back(std::move(command));
}

void DrawListBuilder::AddRawImage(const ui::RawImage& image, const ui::Affine2& transform, ui::Rect rect, Color color,
                                  std::vector<DrawCommand>& out) {
    DrawCommand command;
    command.transform = transform;
    command.rect = rect;
    command.color = color;
    // Read before the texture is looked at, so the cut also applies to the flat fill below.
    ReadCut(image, command);
    auto texture = image.Texture() ? TextureOf(image.Texture()) : nullptr;
    if (!texture || texture->Empty()) {
        // A raw image without a texture shows its colour, as an image without a sprite does.
        command.kind = DrawCommand::Kind::Fill;
        out.push_back(std::move(command));
        return;
    }
    command.kind = DrawCommand::Kind::Picture;
    const ui::Rect uv = image.UvRect();
    const float w = static_cast<float>(texture->Width()), h = static_cast<float>(texture->Height());
    // UV values are fractions of the texture, while source is in pixels: (0.5, 0, 0.5, 1) on a 256
    // by 128 texture gives (128, 0, 128, 128), its right half.
    command.source = {uv.x * w, uv.y * h, uv.width * w, uv.height * h};
    command.texture = texture.get();
    command.version = texture->ContentVersion();
    command.keepTexture = std::move(texture);
    out.push_back(std::move(command));
}

void DrawListBuilder::AddLabel(const ui::Label& label, const ui::Affine2& transform, ui::Rect rect, Color color, std::vector<DrawCommand>& out) {
    DrawCommand command;
    command.kind = DrawCommand::Kind::Text;
    command.transform = transform;
    command.rect = rect;
    command.color = color;
    command.text = label.Text();
    command.fontSize = label.FontSize();
    // The clamp keeps the minimum between zero and the font size: at size 40, a scale of 0.5 gives
    // 20, and 1.5 gives 40.
    command.minFontSize = label.FontSize() * std::clamp(label.MinFontScale(), 0.0f, 1.0f);
    command.alignment = label.GetAlignment();
    out.push_back(std::move(command));
}

} // namespace engine::draw
