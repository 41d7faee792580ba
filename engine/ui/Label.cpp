#include "engine/ui/Label.h"

#include "engine/core/Node.h"
#include "engine/ui/Canvas.h"

namespace engine::ui {

void Label::SetText(std::string text) {
    source_ = text;
    if (const auto* texts = Texts()) {
        text_ = texts->Text(text);
    } else {
        text_ = std::move(text);
    }
}

void Label::SetCaption(std::string caption) {
    const auto* texts = Texts();
    if (texts) caption_ = texts->Text(caption);
    else caption_ = std::move(caption);
}

const TextTable* Label::Texts() const {
    for (const Node* n = &GetNode(); n; n = n->Parent()) {
        if (auto* canvas = n->GetComponent<Canvas>(); canvas && canvas->Texts()) return canvas->Texts().get();
    }
    return nullptr;
}

} // namespace engine::ui
