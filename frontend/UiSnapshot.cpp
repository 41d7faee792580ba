#include "frontend/UiSnapshot.h"

#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/KeyHint.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/ui/UIGroup.h"
#include "meta/StarComponent.h"

#include <set>

namespace frontend {

namespace {

bool Visible(const engine::ui::Graphic& graphic) {
    return graphic.IsActiveAndEnabled() && graphic.GetColor().a > 0.01f && engine::ui::UIGroup::EffectiveAlpha(graphic.GetNode()) > 0.01f;
}

std::string CaptionOf(const engine::Node& node) {
    for (auto* label : node.GetComponentsInChildren<engine::ui::Label>()) {
        if (!label->Text().empty()) return label->Text();
    }
    return node.Name();
}

// A bare number means little in a terminal, so it is shown with the name of its object ("Coins: 400").
std::string Describe(const engine::ui::Label& label) {
    const std::string& text = label.Text();
    const bool numeric = text.find_first_not_of("0123456789/ .") == std::string::npos;
    if (!numeric) return text;
    const engine::Node* named = &label.GetNode();
    // Captions of generic names take the name of the object above them.
    while (named->Parent() && (named->Name() == "Caption" || named->Name() == "Count" || named->Name() == "Text" || named->Name() == "Label")) {
        named = named->Parent();
    }
    return named->Name() + ": " + text;
}

// The control (a button or a toggle) a graphic belongs to, if any.
engine::ui::Selectable* OwningButton(const engine::Node& node) { return node.GetComponentInParent<engine::ui::Selectable>(); }

} // namespace

UiSnapshot UiSnapshot::Read() {
    UiSnapshot snapshot;
    auto* events = engine::ui::EventSystem::TryCurrent();
    if (!events) return snapshot;
    std::set<const engine::ui::Selectable*> listed;
    for (auto* graphic : events->GraphicsInDrawOrder()) {
        if (!Visible(*graphic)) continue;
        auto* button = OwningButton(graphic->GetNode());
        if (button) {
            if (!listed.insert(button).second || !button->IsInteractable()) continue;
            const auto corners = button->GetNode().GetComponent<engine::ui::RectTransform>()
                                     ? button->GetNode().GetComponent<engine::ui::RectTransform>()->GetWorldCorners()
                                     : graphic->GetRectTransform().GetWorldCorners();
            const engine::Vec2 center = (corners[0] + corners[2]) * 0.5f;
            // Listed only when a click there reaches this very button.
            auto* hit = events->Raycast(center);
            if (!hit || OwningButton(hit->GetNode()) != button) continue;
            const auto* hint = button->GetNode().GetComponent<engine::ui::KeyHint>();
            std::string caption = CaptionOf(button->GetNode());
            if (auto* toggle = dynamic_cast<engine::ui::Toggle*>(button)) caption += toggle->IsOn() ? " [on]" : " [off]";
            snapshot.buttons.push_back({caption, center, hint ? hint->key : engine::Key::None});
            continue;
        }
        if (auto* label = dynamic_cast<engine::ui::Label*>(graphic); label && !label->Text().empty()) {
            snapshot.texts.push_back(Describe(*label));
        }
    }
    // Stars in the story are tapped where they show, when nothing of the UI takes the tap.
    auto& scenes = engine::Engine::Current().Scenes();
    for (int i = 0; i < scenes.SceneCount(); ++i) {
        for (auto* star : scenes.GetSceneAt(i).FindComponents<meta::StarComponent>(false)) {
            if (star->IsCollected() || star->IsHidden()) continue;
            const engine::Vec2 point = star->ScreenPoint();
            if (events->Raycast(point) || !star->HitsScreenPoint(point)) continue;
            snapshot.buttons.push_back({"Star " + std::to_string(star->Number()), point});
        }
    }
    return snapshot;
}

} // namespace frontend
