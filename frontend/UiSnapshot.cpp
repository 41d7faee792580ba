#include "frontend/UiSnapshot.h"

#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/KeyHint.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/ui/UIGroup.h"
#include "meta/StarComponent.h"

#include <set>

namespace frontend {

namespace {

bool Visible(const engine::ui::Graphic& graphic) {
    return graphic.IsActiveAndEnabled() && graphic.GetColor().a > 0.01f && engine::ui::UIGroup::EffectiveAlpha(graphic.GetNode()) > 0.01f;
}

// A bare value means little in a terminal, so it shows with what it counts ("Coins: 400").
std::string Describe(const engine::ui::Label& label) {
    const std::string& text = label.Text();
    const bool numeric = text.find_first_not_of("0123456789/ .") == std::string::npos;
    if (!numeric || label.Caption().empty()) return text;
    return label.Caption() + ": " + text;
}

bool Shows(const engine::Node& node) {
    auto* graphic = node.GetComponent<engine::ui::Graphic>();
    return node.ActiveInHierarchy() && (!graphic || Visible(*graphic));
}

// What a button says: its visible texts in order ("Use tip · Video"), else the
// caption of its picture. Object names never show.
std::pair<std::string, std::string> CaptionOf(const engine::Node& node, const engine::ui::TextTable& texts) {
    std::string caption, source;
    for (auto* label : node.GetComponentsInChildren<engine::ui::Label>()) {
        if (label->Text().empty() || !Shows(label->GetNode())) continue;
        if (!caption.empty()) {
            caption += " · ";
            source += " · ";
        }
        caption += Describe(*label);
        source += label->SourceText();
    }
    if (!caption.empty()) return {caption, source};
    for (auto* image : node.GetComponentsInChildren<engine::ui::Image>()) {
        const auto& sprite = image->GetSprite();
        if (!sprite || !Shows(image->GetNode())) continue;
        if (const auto& text = texts.Caption(sprite->name); !text.empty()) return {text, sprite->name};
    }
    return {"?", ""};
}


// A plain picture over the whole screen that nothing shows through (an advert's backdrop):
// what was drawn before it cannot be read.
bool CoversTheScreen(const engine::ui::Graphic& graphic) {
    const auto* image = dynamic_cast<const engine::ui::Image*>(&graphic);
    if (!image || image->GetSprite() || image->GetType() == engine::ui::Image::Type::Filled) return false;
    if (graphic.GetColor().a * engine::ui::UIGroup::EffectiveAlpha(graphic.GetNode()) < 0.95f) return false;
    const auto corners = graphic.GetRectTransform().GetWorldCorners();
    const engine::Vec2 screen = engine::Input::ScreenSize();
    return corners[0].x <= 0.5f && corners[0].y <= 0.5f && corners[2].x >= screen.x - 0.5f && corners[2].y >= screen.y - 0.5f;
}

// The control (a button or a toggle) a graphic belongs to, if any.
engine::ui::Selectable* OwningButton(const engine::Node& node) { return node.GetComponentInParent<engine::ui::Selectable>(); }

} // namespace

UiSnapshot UiSnapshot::Read(engine::Engine& engine, const engine::ui::TextTable& texts) { return UiReader().Read(engine, texts); }

UiSnapshot UiReader::Read(engine::Engine& engine, const engine::ui::TextTable& texts) {
    UiSnapshot snapshot;
    auto* events = engine::ui::EventSystem::Find(engine);
    if (!events) return snapshot;
    // Buttons are listed only when a click at their centre reaches them, and
    // stars only when nothing of the UI takes a tap on them: the points are
    // gathered first and hit-tested together, which measures the UI once.
    struct Candidate {
        engine::ui::Selectable* button;
        engine::Vec2 center;
    };
    std::vector<Candidate> candidates;
    std::set<const engine::ui::Selectable*> listed;
    for (auto* graphic : events->GraphicsInDrawOrder()) {
        if (!Visible(*graphic)) continue;
        if (CoversTheScreen(*graphic)) snapshot.texts.clear();
        auto* button = OwningButton(graphic->GetNode());
        if (button) {
            if (!listed.insert(button).second || !button->IsInteractable()) continue;
            const auto corners = button->GetNode().GetComponent<engine::ui::RectTransform>()
                                     ? button->GetNode().GetComponent<engine::ui::RectTransform>()->GetWorldCorners()
                                     : graphic->GetRectTransform().GetWorldCorners();
            candidates.push_back({button, (corners[0] + corners[2]) * 0.5f});
            continue;
        }
        if (auto* label = dynamic_cast<engine::ui::Label*>(graphic); label && !label->Text().empty()) {
            snapshot.texts.push_back(Describe(*label));
        }
    }
    std::vector<meta::StarComponent*> stars;
    for (auto* star : stars_.In(engine)) {
        if (!star->IsCollected() && !star->IsHidden()) stars.push_back(star);
    }
    std::vector<engine::Vec2> points;
    points.reserve(candidates.size() + stars.size());
    for (const auto& c : candidates) points.push_back(c.center);
    for (auto* star : stars) points.push_back(star->ScreenPoint());
    const auto hits = events->RaycastEach(points);

    for (std::size_t i = 0; i < candidates.size(); ++i) {
        auto* button = candidates[i].button;
        // Listed only when a click there reaches this very button.
        if (!hits[i] || OwningButton(hits[i]->GetNode()) != button) continue;
        const auto* hint = button->GetNode().GetComponent<engine::ui::KeyHint>();
        auto [caption, source] = CaptionOf(button->GetNode(), texts);
        if (auto* toggle = dynamic_cast<engine::ui::Toggle*>(button)) caption += " " + texts.Text(toggle->IsOn() ? "[on]" : "[off]");
        snapshot.buttons.push_back({caption, candidates[i].center, hint ? hint->key : engine::Key::None, source});
    }
    // Stars in the story are tapped where they show, when nothing of the UI takes the tap.
    for (std::size_t i = 0; i < stars.size(); ++i) {
        auto* star = stars[i];
        const engine::Vec2 point = points[candidates.size() + i];
        if (hits[candidates.size() + i] || !star->HitsScreenPoint(point)) continue;
        const std::string number = std::to_string(star->Number());
        snapshot.buttons.push_back({texts.Format("Star {0}", {number}), point, engine::Key::None, "Star " + number, star->Number()});
    }
    return snapshot;
}

} // namespace frontend
