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
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine::draw {

namespace {

std::shared_ptr<const gfx::Texture> TextureOf(const ui::TextureRef& ref) {
    if (auto image = ref.As<gfx::Image>()) return image;
    if (auto target = ref.As<gfx::RenderTarget>()) return target;
    return ref.As<gfx::Texture>();
}

// The map that sends the rectangle (0, 0, w, h) onto the quad with these corners
// (bottom-left, top-left, top-right, bottom-right).
ui::Affine2 QuadMap(const std::array<Vec2, 4>& corners, float w, float h) {
    const Vec2 x = (corners[3] - corners[0]) / w;
    const Vec2 y = (corners[1] - corners[0]) / h;
    return {x.x, x.y, y.x, y.y, corners[0].x, corners[0].y};
}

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
    if (!material->HasProperty(MASK_VALUE)) return;
    command.cutThreshold = material->GetFloat(MASK_VALUE);
    if (auto texture = material->GetTextureRef(MASK_TEX)) {
        command.cutTexture = texture.get();
        command.cutVersion = texture->ContentVersion();
        command.keepCutTexture = std::move(texture);
    }
}

bool Active(const Component& component) { return component.IsActiveAndEnabled(); }

} // namespace

void DrawListBuilder::Build(std::vector<DrawCommand>& out) {
    out.clear();
    AddScene(out);
    AddUi(out);
}

bool DrawListBuilder::ResolveSprite(const ui::Sprite& sprite, DrawCommand& command) {
    std::shared_ptr<const gfx::Texture> texture = sprite.texture ? TextureOf(sprite.texture) : sprites_.Find(sprite.name);
    if (!texture || texture->Empty()) return false;
    command.texture = texture.get();
    command.version = texture->ContentVersion();
    const bool whole = sprite.rect.width <= 0 && sprite.rect.height <= 0;
    command.source = whole ? ui::Rect{0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())} : sprite.rect;
    command.border = sprite.border;
    command.keepTexture = std::move(texture);
    return true;
}

void DrawListBuilder::AddScene(std::vector<DrawCommand>& out) {
    const Vec2 screen = Input::ScreenSize();
    auto* camera = render::Camera2D::Main();
    DrawCommand clear;
    clear.kind = DrawCommand::Kind::Fill;
    clear.rect = {0, 0, screen.x, screen.y};
    clear.color = camera ? camera->BackgroundColor() : Color::Black();
    clear.color.a = 1;
    out.push_back(clear);
    if (!camera) return;
    const ui::Affine2 view = CameraMap(*camera);

    struct Item {
        int order;
        const Component* component;
    };
    std::vector<Item> items;
    auto* engine = Engine::TryCurrent();
    if (!engine) return;
    auto& scenes = engine->Scenes();
    for (int i = -1; i < scenes.SceneCount(); ++i) {
        const Scene& scene = i < 0 ? scenes.PersistentScene() : scenes.GetSceneAt(i);
        for (auto* component : scene.FindComponents<Component>(false)) {
            if (!Active(*component)) continue;
            if (auto* sprite = dynamic_cast<const render::SpriteRenderer*>(component)) items.push_back({sprite->m_sortingOrder, sprite});
            else if (dynamic_cast<const skeleton::SkeletonComponent*>(component)) items.push_back({0, component});
        }
    }
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.order < b.order; });
    for (const auto& item : items) {
        // Skeletons give their attachments' corners in the world already.
        if (auto* skeleton = dynamic_cast<const skeleton::SkeletonComponent*>(item.component)) {
            if (skeleton->IsValid()) AddSkeletonItems(skeleton->DrawItems(), view, out);
            continue;
        }
        const ui::Affine2 transform = view * ui::RectTransform::NodeToWorld(&item.component->GetNode());
        auto* renderer = static_cast<const render::SpriteRenderer*>(item.component);
        if (!renderer->m_sprite || renderer->m_color.a <= 0) continue;
        DrawCommand command;
        command.kind = DrawCommand::Kind::Picture;
        command.transform = transform;
        command.color = renderer->m_color;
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
        command.rect = {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
        out.push_back(std::move(command));
    }
}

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
        command.transform = transform * QuadMap(item.corners, w, h);
        out.push_back(std::move(command));
    }
}

void DrawListBuilder::SyncClips(const ui::Graphic& graphic, std::vector<DrawCommand>& out) {
    chain_.clear();
    for (const Node* n = graphic.GetNode().Parent(); n; n = n->Parent()) {
        auto* mask = n->GetComponent<ui::Mask>();
        if (mask && mask->Enabled() && n->GetComponent<ui::RectTransform>()) chain_.push_back(mask);
    }
    std::reverse(chain_.begin(), chain_.end());
    std::size_t common = 0;
    while (common < clips_.size() && common < chain_.size() && clips_[common] == chain_[common]) ++common;
    for (std::size_t i = clips_.size(); i > common; --i) {
        DrawCommand pop;
        pop.kind = DrawCommand::Kind::PopClip;
        out.push_back(pop);
    }
    for (std::size_t i = common; i < chain_.size(); ++i) {
        auto* rect = chain_[i]->GetNode().GetComponent<ui::RectTransform>();
        DrawCommand push;
        push.kind = DrawCommand::Kind::PushClip;
        push.transform = rect->LocalToWorldMatrix();
        push.rect = rect->GetRect();
        out.push_back(push);
    }
    clips_ = chain_;
}

void DrawListBuilder::AddUi(std::vector<DrawCommand>& out) {
    auto* events = ui::EventSystem::TryCurrent();
    if (!events) return;
    clips_.clear();
    for (auto* graphic : events->GraphicsInDrawOrder()) {
        if (!Active(*graphic)) continue;
        AddGraphic(*graphic, out);
    }
    for (std::size_t i = 0; i < clips_.size(); ++i) {
        DrawCommand pop;
        pop.kind = DrawCommand::Kind::PopClip;
        out.push_back(pop);
    }
    clips_.clear();
}

void DrawListBuilder::AddGraphic(const ui::Graphic& graphic, std::vector<DrawCommand>& out) {
    if (auto* mask = graphic.GetNode().GetComponent<ui::Mask>(); mask && mask->Enabled() && !mask->ShowGraphic()) return;
    const Color color = graphic.DrawColor();
    if (color.a <= 0.001f) return;
    auto* rectTransform = graphic.GetNode().GetComponent<ui::RectTransform>();
    if (!rectTransform) return;
    const ui::Rect rect = rectTransform->GetRect();
    const ui::Affine2 transform = rectTransform->LocalToWorldMatrix();
    if (auto* skeleton = dynamic_cast<const skeleton::SkeletonGraphic*>(&graphic)) {
        if (!skeleton->IsValid()) return;
        SyncClips(graphic, out);
        AddSkeletonItems(skeleton->DrawItems(), ui::Affine2{}, out);
    } else if (auto* image = dynamic_cast<const ui::Image*>(&graphic)) {
        SyncClips(graphic, out);
        AddImage(*image, transform, rect, color, out);
    } else if (auto* raw = dynamic_cast<const ui::RawImage*>(&graphic)) {
        SyncClips(graphic, out);
        AddRawImage(*raw, transform, rect, color, out);
    } else if (auto* label = dynamic_cast<const ui::Label*>(&graphic)) {
        if (label->Text().empty()) return;
        SyncClips(graphic, out);
        AddLabel(*label, transform, rect, color, out);
    }
}

void DrawListBuilder::AddImage(const ui::Image& image, const ui::Affine2& transform, ui::Rect rect, Color color, std::vector<DrawCommand>& out) {
    DrawCommand command;
    command.transform = transform;
    command.color = color;
    command.type = image.GetType();
    command.cornerRadius = image.CornerRadius();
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
    command.alignment = label.GetAlignment();
    out.push_back(std::move(command));
}

} // namespace engine::draw
